<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 (Build %2: %3)</source>
        <translation>%1 (kompilacja %2: %3)</translation>
    </message>
    <message>
        <source>%1 (Build %2)</source>
        <translation>%1 (kompilacja %2)</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Version %1 Beta </source>
        <translation>Wersja %1 beta </translation>
    </message>
    <message>
        <source>OS</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Total memory</source>
        <translation>Pamięć ogółem</translation>
    </message>
    <message>
        <source>Program information</source>
        <translation>Informacje o programie</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nazwa produktu</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Total physical memory</source>
        <translation>Całkowita pamięć fizyczna</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Postać</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tonalia</source>
        <translation>O programie Tonalia</translation>
    </message>
</context>
<context>
    <name>DisplayTexts</name>
    <message>
        <source>Select a skin</source>
        <translation>Wybierz skórkę</translation>
    </message>
    <message>
        <source>Suported Skins</source>
        <translation>Obsługiwane skórki</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>Brak płyty</translation>
    </message>
    <message>
        <source>Data Disk</source>
        <translation>Płyta z danymi</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Czekaj</translation>
    </message>
    <message>
        <source>Loading... </source>
        <translation>Wczytuję... </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytuję...</translation>
    </message>
    <message>
        <source>Track: </source>
        <translation>Utwór: </translation>
    </message>
    <message>
        <source>Drive in use</source>
        <translation>Napęd zajęty</translation>
    </message>
    <message>
        <source>File Mode</source>
        <translation>Tryb pliku</translation>
    </message>
    <message>
        <source>Total Play : %1</source>
        <translation>Razem: %1</translation>
    </message>
    <message>
        <source>Track [%1] %2   %3%</source>
        <translation>Utwór [%1] %2   %3%</translation>
    </message>
    <message>
        <source>Supported media files </source>
        <translation>Obsługiwane pliki multimedialne </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Pliki Wave (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid; *.rmi)</source>
        <translation>Pliki MIDI (*.mid; *.rmi)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>The CD drive is still in use by another program; open the file again once it is free</source>
        <translation>Napęd CD jest nadal używany przez inny program; otwórz plik ponownie, gdy się zwolni</translation>
    </message>
    <message numerus="yes">
        <source>%n Tracks</source>
        <translation>
            <numerusform>%n utwór</numerusform>
            <numerusform>%n utwory</numerusform>
            <numerusform>%n utworów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select track</source>
        <translation>Wybierz utwór</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Wysuń</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Przewiń do tyłu</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Przewiń do przodu</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Click to change mode</source>
        <translation>Kliknij, aby zmienić widok</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Minimalizuj okno</translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation>Zmień tryb</translation>
    </message>
    <message>
        <source>Click to change position</source>
        <translation>Kliknij, aby zmienić pozycję</translation>
    </message>
    <message>
        <source>Drag slider to change volume</source>
        <translation>Przeciągnij suwak, aby zmienić głośność</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>no disc</source>
        <translation>brak płyty</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymany</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>odtwarzanie</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>wstrzymany</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skórka</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Przewiń do tyłu</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Przewiń do przodu</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Track information</source>
        <translation>Informacje o utworze</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>Liczba utworów</translation>
    </message>
    <message>
        <source>Total play time</source>
        <translation>Łączny czas</translation>
    </message>
    <message>
        <source>Status lamp</source>
        <translation>Lampka stanu</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Utwór</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Utwory</translation>
    </message>
</context>
<context>
    <name>MediaDevice</name>
    <message>
        <source>There is no disc in the drive</source>
        <translation>W napędzie nie ma płyty</translation>
    </message>
    <message>
        <source>The specified track does not exist</source>
        <translation>Wskazany utwór nie istnieje</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command</source>
        <translation>Podany parametr jest poza zakresem dla tego polecenia</translation>
    </message>
    <message>
        <source>The sound output failed</source>
        <translation>Wyjście dźwięku zawiodło</translation>
    </message>
    <message>
        <source>there is no CD drive</source>
        <translation>brak napędu CD</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>the drive is in use by another program</source>
        <translation>napęd jest używany przez inny program</translation>
    </message>
    <message>
        <source>cannot open the drive: %1</source>
        <translation>nie można otworzyć napędu: %1</translation>
    </message>
    <message>
        <source>the drive did not open its tray: %1</source>
        <translation>napęd nie wysunął tacki: %1</translation>
    </message>
    <message>
        <source>the drive did not close its tray: %1</source>
        <translation>napęd nie wsunął tacki: %1</translation>
    </message>
    <message>
        <source>cannot read the drive</source>
        <translation>nie można odczytać napędu</translation>
    </message>
    <message>
        <source>no disc in the drive</source>
        <translation>brak płyty w napędzie</translation>
    </message>
    <message>
        <source>cannot read the disc: %1</source>
        <translation>nie można odczytać płyty: %1</translation>
    </message>
    <message>
        <source>The device is not paused</source>
        <translation>Urządzenie nie jest wstrzymane</translation>
    </message>
    <message>
        <source>The device could not start playing</source>
        <translation>Urządzenie nie mogło rozpocząć odtwarzania</translation>
    </message>
    <message>
        <source>The file cannot be positioned</source>
        <translation>W tym pliku nie można zmienić pozycji</translation>
    </message>
    <message>
        <source>The MCI device the system is using does not support the specified command</source>
        <translation>Urządzenie używane przez system nie obsługuje tego polecenia</translation>
    </message>
    <message>
        <source>The file did not open within the time allowed</source>
        <translation>Plik nie otworzył się w wyznaczonym czasie</translation>
    </message>
    <message>
        <source>Cannot open %1: not a disc this player plays</source>
        <translation>Nie można otworzyć %1: to nie jest płyta, którą ten odtwarzacz odtwarza</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Żadne urządzenie nie jest otwarte</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Nieznany kod błędu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing: there is no file of that name</source>
        <translation>Brak „%1”: nie ma pliku o tej nazwie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a media file that can be played</source>
        <translation>„%1” nie jest plikiem multimedialnym do odtworzenia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file, not a media file that can be played</source>
        <translation>„%1” nie jest plikiem, więc nie jest plikiem multimedialnym do odtworzenia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a named pipe, not a media file that can be played</source>
        <translation>„%1” jest potokiem nazwanym, a nie plikiem multimedialnym do odtworzenia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a media file that can be played</source>
        <translation>„%1” jest folderem, a nie plikiem multimedialnym do odtworzenia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a socket, not a media file that can be played</source>
        <translation>„%1” jest gniazdem, a nie plikiem multimedialnym do odtworzenia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device, not a media file that can be played</source>
        <translation>„%1” jest urządzeniem, a nie plikiem multimedialnym do odtworzenia</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>it holds no tracks</source>
        <translation>nie zawiera żadnych utworów</translation>
    </message>
    <message>
        <source>it is longer than the player can count (about 596 hours)</source>
        <translation>trwa dłużej, niż odtwarzacz potrafi zliczyć (około 596 godzin)</translation>
    </message>
    <message>
        <source>track %1 ends before it starts (is the data file cut short?)</source>
        <translation>utwór %1 kończy się, zanim się zacznie (czy plik danych jest obcięty?)</translation>
    </message>
    <message>
        <source>the cue sheet</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.flac&apos; named by the cue sheet is missing&quot;</extracomment>
        <translation>arkusz cue</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>utwór %1 nie ma INDEX 01</translation>
    </message>
    <message>
        <source>%1 comes before any TRACK line</source>
        <extracomment>%1 is a keyword of the cue sheet (INDEX, PREGAP, POSTGAP)</extracomment>
        <translation>%1 występuje przed jakimkolwiek wierszem TRACK</translation>
    </message>
    <message>
        <source>FILE needs a file name and a type (BINARY, WAVE, ...)</source>
        <translation>FILE wymaga nazwy pliku i typu (BINARY, WAVE, ...)</translation>
    </message>
    <message>
        <source>the FILE line has a word after the type %1: &apos;%2&apos;</source>
        <extracomment>%1 is the file&apos;s type word (BINARY, WAVE, ...), %2 the word after it</extracomment>
        <translation>wiersz FILE ma słowo po typie %1: „%2”</translation>
    </message>
    <message>
        <source>a file name holds a &apos;&quot;&apos;</source>
        <translation>nazwa pliku zawiera cudzysłów (&quot;)</translation>
    </message>
    <message>
        <source>TRACK needs a number and a mode (AUDIO, MODE1/2352, ...)</source>
        <translation>TRACK wymaga numeru i trybu (AUDIO, MODE1/2352, ...)</translation>
    </message>
    <message>
        <source>track %1 comes before any FILE line</source>
        <translation>utwór %1 występuje przed jakimkolwiek wierszem FILE</translation>
    </message>
    <message>
        <source>track %1: a disc numbers its tracks from 1 to 99</source>
        <extracomment>%1 is the track&apos;s number as the sheet writes it</extracomment>
        <translation>utwór %1: płyta numeruje utwory od 1 do 99</translation>
    </message>
    <message>
        <source>INDEX needs a number from 0 to 99 and a time</source>
        <translation>INDEX wymaga numeru od 0 do 99 i czasu</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>wiersz jest za długi</translation>
    </message>
    <message>
        <source>a line starts with a quoted word, not a keyword</source>
        <translation>wiersz zaczyna się od słowa w cudzysłowie, a nie od słowa kluczowego</translation>
    </message>
    <message>
        <source>%1 needs a time</source>
        <extracomment>%1 is PREGAP or POSTGAP</extracomment>
        <translation>%1 wymaga czasu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cue sheet keyword</source>
        <translation>„%1” nie jest słowem kluczowym arkusza cue</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>jest za długi</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>to nie jest tekst</translation>
    </message>
    <message>
        <source>libcue cannot read it</source>
        <translation>libcue nie potrafi go odczytać</translation>
    </message>
    <message>
        <source>cannot decode the audio file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the audio file&apos;s name, %2 GStreamer&apos;s reason</extracomment>
        <translation>nie można zdekodować pliku dźwiękowego „%1”: %2</translation>
    </message>
    <message>
        <source>GStreamer lacks the elements to decode audio files</source>
        <translation>GStreamerowi brakuje elementów do dekodowania plików dźwiękowych</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>nie zawiera dźwięku</translation>
    </message>
    <message>
        <source>the decoder did not start</source>
        <translation>dekoder się nie uruchomił</translation>
    </message>
    <message>
        <source>the decoder stopped giving sound</source>
        <translation>dekoder przestał podawać dźwięk</translation>
    </message>
    <message>
        <source>GStreamer could not decode it</source>
        <translation>GStreamer nie zdołał go zdekodować</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>brak pliku dźwiękowego „%1”, który wskazuje %2</translation>
    </message>
    <message>
        <source>cannot read the audio file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>nie można odczytać pliku dźwiękowego „%1”, który wskazuje %2: %3</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>plik dźwiękowy „%1”, który wskazuje %2, nie jest plikiem</translation>
    </message>
    <message>
        <source>cannot tell the length of the audio file &apos;%1&apos;</source>
        <translation>nie można ustalić długości pliku dźwiękowego „%1”</translation>
    </message>
    <message>
        <source>cannot seek in the audio file &apos;%1&apos;</source>
        <translation>nie można przewijać pliku dźwiękowego „%1”</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; ends before the sectors played</source>
        <translation>plik dźwiękowy „%1” kończy się przed odtwarzanymi sektorami</translation>
    </message>
    <message>
        <source>track %1 starts where track %2 does</source>
        <extracomment>%1 is a track&apos;s number, %2 the number of the track before it</extracomment>
        <translation>utwór %1 zaczyna się tam, gdzie utwór %2</translation>
    </message>
    <message>
        <source>the cue sheet&apos;s indexes run backwards at track %1</source>
        <translation>indeksy arkusza cue cofają się przy utworze %1</translation>
    </message>
    <message>
        <source>the sector is not on the disc</source>
        <translation>sektora nie ma na płycie</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated), %2 why</extracomment>
        <translation>%1 nie daje się odczytać: %2</translation>
    </message>
    <message>
        <source>not a valid cue sheet: %1</source>
        <translation>nieprawidłowy arkusz cue: %1</translation>
    </message>
    <message>
        <source>not a valid table of contents: %1</source>
        <translation>nieprawidłowy spis treści: %1</translation>
    </message>
    <message>
        <source>the disc image is damaged: %1</source>
        <translation>obraz płyty jest uszkodzony: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the cue sheet or table of contents, %2 what is wrong on it</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a negative time</source>
        <translation>„%1” to czas ujemny</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time (minutes:seconds:frames)</source>
        <translation>„%1” nie jest czasem (minuty:sekundy:ramki)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: seconds run from 0 to 59</source>
        <translation>„%1” nie jest czasem: sekundy mają wartości od 0 do 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: frames run from 0 to 74 (75 to a second)</source>
        <translation>„%1” nie jest czasem: ramki mają wartości od 0 do 74 (75 na sekundę)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where in the sheet (as &quot;track 2 in &apos;a.bin&apos;&quot;), %2 what is wrong there</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>%1 is a track&apos;s number</extracomment>
        <translation>utwór %1</translation>
    </message>
    <message>
        <source>track %1 in &apos;%2&apos;</source>
        <extracomment>%1 is a track&apos;s number, %2 the name of the file its times count in</extracomment>
        <translation>utwór %1 w „%2”</translation>
    </message>
    <message>
        <source>track %1 lies past the end of its file &apos;%2&apos;, which holds %3</source>
        <extracomment>%1 is a track&apos;s number, %2 a file&apos;s name, %3 its length as minutes:seconds:frames</extracomment>
        <translation>utwór %1 leży za końcem swojego pliku „%2”, który zawiera %3</translation>
    </message>
    <message>
        <source>the disc is longer than the player can count (about 596 hours)</source>
        <translation>płyta trwa dłużej, niż odtwarzacz potrafi zliczyć (około 596 godzin)</translation>
    </message>
    <message>
        <source>it holds more than 99 tracks</source>
        <translation>zawiera ponad 99 utworów</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>its path goes round a loop of symbolic links</source>
        <translation>ścieżka zapętla się na dowiązaniach symbolicznych</translation>
    </message>
    <message>
        <source>its name is too long for the system</source>
        <translation>nazwa jest za długa dla systemu</translation>
    </message>
    <message>
        <source>a folder on its path or the file itself may not be read (permission denied)</source>
        <translation>folderu na ścieżce lub samego pliku nie wolno odczytać (brak uprawnień)</translation>
    </message>
    <message>
        <source>not a CD drive or a disc image (.cue, .toc, .nrg, .iso)</source>
        <translation>to nie napęd CD ani obraz płyty (.cue, .toc, .nrg, .iso)</translation>
    </message>
    <message>
        <source>cannot read the disc image</source>
        <translation>nie można odczytać obrazu płyty</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>the disc image is in use by another player</source>
        <translation>obraz płyty jest używany przez inny odtwarzacz</translation>
    </message>
    <message>
        <source>the disc image is not loaded</source>
        <translation>obraz płyty nie jest wczytany</translation>
    </message>
    <message>
        <source>cannot read the disc image: %1</source>
        <extracomment>%1 is libcdio&apos;s reason</extracomment>
        <translation>nie można odczytać obrazu płyty: %1</translation>
    </message>
    <message>
        <source>a .bin image is played through its cue sheet, and &apos;%1&apos; is missing</source>
        <extracomment>%1 is the name of the cue sheet looked for beside the .bin</extracomment>
        <translation>obraz .bin odtwarza się przez jego arkusz cue, a brak „%1”</translation>
    </message>
    <message>
        <source>not a valid ISO 9660 image</source>
        <translation>nieprawidłowy obraz ISO 9660</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>brak pliku danych „%1”, który wskazuje %2</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>nie można odczytać pliku danych „%1”, który wskazuje %2: %3</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>plik danych „%1”, który wskazuje %2, nie jest plikiem</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the data file&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>nie można odczytać pliku danych „%1”: %2</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; ends before the sectors played</source>
        <translation>plik danych „%1” kończy się przed odtwarzanymi sektorami</translation>
    </message>
    <message>
        <source>the table of contents</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.wav&apos; named by the table of contents is missing&quot;</extracomment>
        <translation>spis treści</translation>
    </message>
    <message>
        <source>START lies at or past the end of track %1, which is %2 long</source>
        <extracomment>%1 is a track&apos;s number, %2 its length as minutes:seconds:frames</extracomment>
        <translation>START leży na końcu utworu %1 lub dalej, a utwór trwa %2</translation>
    </message>
    <message>
        <source>the file ends in the middle of a statement</source>
        <translation>plik kończy się w środku instrukcji</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place</source>
        <translation>„%1” jest nie na miejscu</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes</source>
        <extracomment>%1 is a keyword of the table of contents (CATALOG, ISRC, FILE, ...)</extracomment>
        <translation>%1 wymaga napisu w cudzysłowie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>„%1” to za duża liczba</translation>
    </message>
    <message>
        <source>%1 needs a time (minutes:seconds:frames)</source>
        <extracomment>%1 is a keyword of the table of contents (PREGAP, INDEX)</extracomment>
        <translation>%1 wymaga czasu (minuty:sekundy:ramki)</translation>
    </message>
    <message>
        <source>%1 needs a length</source>
        <extracomment>%1 is a keyword of the table of contents (SILENCE, ZERO)</extracomment>
        <translation>%1 wymaga długości</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a track mode</source>
        <translation>„%1” nie jest trybem utworu</translation>
    </message>
    <message>
        <source>TRACK needs a mode (AUDIO, MODE1, ...)</source>
        <translation>TRACK wymaga trybu (AUDIO, MODE1, ...)</translation>
    </message>
    <message>
        <source>the track&apos;s start (the end of its pregap) is given twice, first on line %1</source>
        <extracomment>%1 is the number of the line that gave it first</extracomment>
        <translation>początek utworu (koniec jego pregapu) podano dwa razy, najpierw w wierszu %1</translation>
    </message>
    <message>
        <source>NO goes before COPY or PRE_EMPHASIS</source>
        <translation>NO stawia się przed COPY lub PRE_EMPHASIS</translation>
    </message>
    <message>
        <source>SILENCE is for audio tracks (a data track takes ZERO)</source>
        <translation>SILENCE jest dla utworów dźwiękowych (utwór z danymi używa ZERO)</translation>
    </message>
    <message>
        <source>the length of %1 is zero</source>
        <extracomment>%1 is SILENCE or ZERO</extracomment>
        <translation>długość %1 wynosi zero</translation>
    </message>
    <message>
        <source>FIFO reads from a named pipe, which the player does not do</source>
        <translation>FIFO czyta z potoku nazwanego, czego odtwarzacz nie robi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place in a track</source>
        <translation>„%1” jest nie na miejscu w utworze</translation>
    </message>
    <message>
        <source>track %1 has no FILE, DATAFILE, SILENCE or ZERO</source>
        <translation>utwór %1 nie ma FILE, DATAFILE, SILENCE ani ZERO</translation>
    </message>
    <message>
        <source>&apos;#&apos; needs a number of bytes after it</source>
        <translation>po „#” musi stać liczba bajtów</translation>
    </message>
    <message>
        <source>%1 needs where to start in the file (0 for its beginning)</source>
        <extracomment>%1 is FILE or AUDIOFILE</extracomment>
        <translation>%1 wymaga miejsca początku w pliku (0 oznacza jego początek)</translation>
    </message>
    <message>
        <source>LANGUAGE needs a number</source>
        <translation>LANGUAGE wymaga numeru</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes or { bytes }</source>
        <extracomment>%1 is an item of the CD-Text block (TITLE, PERFORMER, ...)</extracomment>
        <translation>%1 wymaga napisu w cudzysłowie lub { bajtów }</translation>
    </message>
    <message>
        <source>the file is too large for one</source>
        <translation>plik jest na to za duży</translation>
    </message>
    <message>
        <source>a string is not closed with &apos;&quot;&apos;</source>
        <translation>napis nie jest zamknięty cudzysłowem (&quot;)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text</source>
        <translation>plik zawiera bajt, który nie jest tekstem</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Wybierz skórkę</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>RemoveSkin</source>
        <translation>Usuń skórkę</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Wysuń</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Do tyłu</translation>
    </message>
    <message>
        <source>FFwd</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>PrTrack</source>
        <translation>Poprz. utwór</translation>
    </message>
    <message>
        <source>Nxttrack</source>
        <translation>Nast. utwór</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Stop CD on exit</source>
        <translation>Stop na wyjściu</translation>
    </message>
    <message>
        <source>Auto Play after loading</source>
        <translation>Odtwarzaj po wczytaniu</translation>
    </message>
    <message>
        <source>Show track info on the taskbar</source>
        <translation>Utwór na pasku zadań</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Show Tool Tips</source>
        <translation>Pokazuj podpowiedzi</translation>
    </message>
    <message>
        <source>Seconds on rew/ffwd</source>
        <translation>Sekundy przewijania</translation>
    </message>
    <message>
        <source>Select sound source for volume setting (try it if the volume trackbar doesn&apos;t work)</source>
        <translation>Źródło dźwięku dla głośności (spróbuj, jeśli suwak nie działa)</translation>
    </message>
    <message>
        <source>Default Skin &amp;&amp; Color</source>
        <translation>Domyślny wygląd</translation>
    </message>
    <message>
        <source>(Requires restarting)</source>
        <translation>(Wymaga ponownego uruchomienia)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Źródło dźwięku</translation>
    </message>
    <message>
        <source>Requires restarting</source>
        <translation>Wymaga ponownego uruchomienia</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <translation>%1 (strzałki)</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Odtwarzanie muzyki</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <source>Track %1</source>
        <translation>Utwór %1</translation>
    </message>
</context>
</TS>
