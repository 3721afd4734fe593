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
    <name>CommandLine</name>
    <message>
        <source>Usage: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]
A small player for audio CDs and media files.

  --drive PATH   play the CD in the drive PATH (such as /dev/sr0) or the disc image
                 PATH (.cue, .toc, .nrg or .iso); without it the first CD drive, or
                 the demo disc when the machine has none
  FILE           a disc image or drive (as --drive), a cdda:// or file:// URL, or a
                 media file to play in file mode
  --no-lookup    do not look up the titles of a disc without CD-Text on
                 MusicBrainz (which sends the disc&apos;s ID to the server)
  --new-instance start a player of its own even when one is running
  --help         show this help and exit
  --version      show the version and exit

The toolkit&apos;s options are taken too: -platform NAME, -style NAME, -stylesheet FILE,
-display DISPLAY, -geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,
-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH, -plugin NAME,
-session ID, -reverse, -widgetcount.
</source>
        <translation>Użycie: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]
Mały odtwarzacz płyt Audio CD i plików multimedialnych.

  --drive PATH   odtwarza płytę z napędu PATH (np. /dev/sr0) lub obraz płyty PATH
                 (.cue, .toc, .nrg lub .iso); bez tej opcji pierwszy napęd CD albo,
                 gdy komputer go nie ma, płytę demonstracyjną
  FILE           obraz płyty lub napęd (jak --drive), adres URL cdda:// lub
                 file:// albo plik multimedialny do odtworzenia w trybie pliku
  --no-lookup    nie wyszukuje w MusicBrainz tytułów płyty bez CD-Text (co wysyła
                 identyfikator płyty do serwera)
  --new-instance uruchamia osobny odtwarzacz, nawet gdy jakiś już działa
  --help         wyświetla tę pomoc i kończy działanie
  --version      wyświetla wersję i kończy działanie

Przyjmowane są też opcje biblioteki Qt:
-platform NAME, -style NAME, -stylesheet FILE, -display DISPLAY,
-geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,
-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH,
-plugin NAME, -session ID, -reverse, -widgetcount.
</translation>
    </message>
    <message>
        <source>option &apos;--drive&apos; needs a path</source>
        <translation>opcja „--drive” wymaga ścieżki</translation>
    </message>
    <message>
        <source>Try &apos;tonalia --help&apos; for more information.</source>
        <translation>Więcej informacji: „tonalia --help”.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file, drive or URL as it was named on the command line, %2 why it cannot be opened</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is a file named on the command line</extracomment>
        <translation>%1: nie ma takiego pliku</translation>
    </message>
    <message>
        <source>%1: %2, not a CD drive, a disc image or a media file</source>
        <extracomment>%1 is a name given on the command line, %2 what it is (&quot;a folder&quot;, &quot;a named pipe&quot;, &quot;a device&quot;, &quot;a socket&quot;)</extracomment>
        <translation>%1: %2, a nie napęd CD, obraz płyty ani plik multimedialny</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as it was typed, such as --volume</extracomment>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; and %2 more are left out</source>
        <extracomment>%1 is the first name left out, %2 how many more are (at least one)</extracomment>
        <translation>naraz odtwarzana jest tylko jedna płyta lub jeden plik; pominięto „%1” (oraz pozostałe: %2)</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; is left out</source>
        <extracomment>%1 is the one name left out</extracomment>
        <translation>naraz odtwarzana jest tylko jedna płyta lub jeden plik; pominięto „%1”</translation>
    </message>
    <message>
        <source>the player already running does not answer; it opens what it was given once it does (tonalia --new-instance starts a player of its own)</source>
        <translation>działający już odtwarzacz nie odpowiada; otworzy to, co mu przekazano, gdy tylko odpowie (tonalia --new-instance uruchamia osobny odtwarzacz)</translation>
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
    <name>ErrorBox</name>
    <message>
        <source>.</source>
        <extracomment>The full stop appended to an error&apos;s text that does not end in one</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>LaunchArgument</name>
    <message>
        <source>only files on this machine and CD drives open, not %1:// addresses</source>
        <extracomment>%1 is the scheme of an address, such as http or smb</extracomment>
        <translation>otwierać można tylko pliki z tego komputera i napędy CD, nie adresy %1://</translation>
    </message>
    <message>
        <source>not a URL that can be read</source>
        <translation>nieczytelny adres URL</translation>
    </message>
    <message>
        <source>names a file on another machine (%1); only files on this one open</source>
        <extracomment>%1 is the name of the other machine</extracomment>
        <translation>wskazuje plik na innym komputerze (%1); otwierać można tylko pliki z tego</translation>
    </message>
    <message>
        <source>names no file</source>
        <translation>nie wskazuje żadnego pliku</translation>
    </message>
    <message>
        <source>names no drive</source>
        <translation>nie wskazuje żadnego napędu</translation>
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
        <source>There is no audio track to play from here</source>
        <translation>Od tego miejsca nie ma utworu audio do odtworzenia</translation>
    </message>
    <message>
        <source>The device is not playing</source>
        <translation>Urządzenie nie odtwarza</translation>
    </message>
    <message>
        <source>The disc cannot be read on track %1 from %2 to %3; that stretch plays as silence</source>
        <extracomment>%1 is the track&apos;s number, %2 and %3 the times in it (minutes:seconds) where the stretch begins and ends</extracomment>
        <translation>Płyty nie można odczytać w utworze %1 od %2 do %3; ten fragment jest odtwarzany jako cisza</translation>
    </message>
    <message>
        <source>cannot link the CD sound pipeline</source>
        <translation>nie można połączyć potoku dźwięku GStreamer dla płyty CD</translation>
    </message>
    <message>
        <source>the device failed</source>
        <translation>urządzenie zawiodło</translation>
    </message>
    <message>
        <source>cannot read the disc</source>
        <translation>nie można odczytać płyty</translation>
    </message>
    <message>
        <source>not a CD drive or a disc image (.cue, .toc, .nrg, .iso)</source>
        <translation>to nie jest napęd CD ani obraz płyty (.cue, .toc, .nrg, .iso)</translation>
    </message>
    <message>
        <source>not a CD drive</source>
        <translation>to nie jest napęd CD</translation>
    </message>
    <message>
        <source>GStreamer&apos;s playbin element is not installed</source>
        <translation>Element playbin GStreamera nie jest zainstalowany</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>%1 Missing: %2. Most decoders come with the packages gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <extracomment>%1 is GStreamer&apos;s own error text (a sentence), %2 the missing plugins&apos; descriptions, separated by commas</extracomment>
        <translation>%1 Brakuje: %2. Większość dekoderów znajduje się w pakietach gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly i gstreamer1.0-libav.</translation>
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
        <source>a folder on its path or the file itself may not be read (permission denied)</source>
        <translation>folderu na ścieżce lub samego pliku nie wolno odczytać (brak uprawnień)</translation>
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
    <name>Options</name>
    <message>
        <source>the volume is not stored: %1</source>
        <extracomment>%1 is why the volume could not be written to the settings</extracomment>
        <translation>głośność nie zostanie zapisana: %1</translation>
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
    <name>OutsideName</name>
    <message>
        <source>its path goes round a loop of symbolic links</source>
        <translation>jego ścieżka zapętla się w dowiązaniach symbolicznych</translation>
    </message>
    <message>
        <source>its name is too long for the system</source>
        <translation>jego nazwa jest za długa dla systemu</translation>
    </message>
    <message>
        <source>a folder on its path may not be read (permission denied)</source>
        <translation>nie można odczytać folderu na jego ścieżce (brak uprawnień)</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>nie podano żadnego pliku</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>nazwa zawiera bajt NUL, którego nie może zawierać żadna nazwa pliku</translation>
    </message>
    <message>
        <source>the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the name&apos;s length in bytes, %2 the most the system allows</extracomment>
        <translation>długość nazwy w bajtach (%1) przekracza limit systemu (%2)</translation>
    </message>
    <message>
        <source>a part of the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the length in bytes of one folder&apos;s or the file&apos;s name in the path, %2 the most the system allows</extracomment>
        <translation>długość części nazwy w bajtach (%1) przekracza limit systemu (%2)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>potok nazwany</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>to nie jest plik</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz bitmapy jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Obraz ikony jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Metaplik jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the picture&apos;s file name, without its dot (jpg)</extracomment>
        <translation>Nieznane rozszerzenie pliku obrazu (.%1)</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Błąd odczytu strumienia</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s file name</extracomment>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
</context>
<context>
    <name>PlayerHandover</name>
    <message>
        <source>a name handed to the running player must be an absolute file:// URL</source>
        <translation>nazwa przekazana działającemu odtwarzaczowi musi być bezwzględnym adresem URL file://</translation>
    </message>
    <message>
        <source>only files on this machine open</source>
        <translation>otwierać można tylko pliki z tego komputera</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Nie można odczytać danych „%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the section of the settings file</extracomment>
        <translation>Nie można utworzyć klucza %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Nie można zapisać danych „%1”</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Odtwarzanie muzyki</translation>
    </message>
    <message>
        <source>the desktop offers no way to keep the machine from suspending while it plays</source>
        <translation>środowisko pulpitu nie pozwala zapobiec usypianiu komputera podczas odtwarzania</translation>
    </message>
</context>
<context>
    <name>TitleLookup</name>
    <message>
        <source>the answer is larger than %1 MB, the most that is read</source>
        <extracomment>%1 is a number of megabytes</extracomment>
        <translation>odpowiedź przekracza %1 MB; więcej nie jest odczytywane</translation>
    </message>
    <message>
        <source>disc ID lookup</source>
        <translation>wyszukiwanie według identyfikatora płyty</translation>
    </message>
    <message>
        <source>table of contents lookup</source>
        <translation>wyszukiwanie według spisu zawartości płyty</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>okładka</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <extracomment>%1 is the time limit in milliseconds</extracomment>
        <translation>brak odpowiedzi w ciągu %1 ms</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>serwer odpowiedział kodem HTTP %1</translation>
    </message>
    <message>
        <source>the answer was cut short (%1 of %2 bytes came)</source>
        <extracomment>%1 is the number of bytes that came, %2 the number the server announced</extracomment>
        <translation>odpowiedź została urwana (odebrane bajty: %1 z %2)</translation>
    </message>
    <message>
        <source>redirected to an address that is not http or https</source>
        <translation>przekierowano na adres, który nie jest adresem http ani https</translation>
    </message>
    <message>
        <source>redirected from https to plain http</source>
        <translation>przekierowano z https na zwykłe http</translation>
    </message>
    <message>
        <source>redirected more than %1 times, perhaps in a loop</source>
        <extracomment>%1 is the most redirects that are followed (5)</extracomment>
        <translation>przekroczono limit przekierowań (%1), być może w pętli</translation>
    </message>
    <message>
        <source>the server is busy and its Retry-After cannot be read</source>
        <extracomment>Retry-After is the name of an HTTP header</extracomment>
        <translation>serwer jest zajęty, a jego nagłówka Retry-After nie można odczytać</translation>
    </message>
    <message>
        <source>the server is busy for %1 s, longer than a minute</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>serwer jest zajęty przez %1 s, dłużej niż minutę</translation>
    </message>
    <message>
        <source>not a JPEG or PNG picture of at most %1 x %1 pixels</source>
        <extracomment>%1 is the most pixels a cover may have on each side</extracomment>
        <translation>to nie jest obraz JPEG ani PNG o rozmiarze najwyżej %1 x %1 px</translation>
    </message>
    <message>
        <source>the picture cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>nie można zapisać obrazu w %1</translation>
    </message>
    <message>
        <source>the answer cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>nie można zapisać odpowiedzi w %1</translation>
    </message>
    <message>
        <source>that the disc is unknown cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>nie można zapisać w %1, że płyta jest nieznana</translation>
    </message>
    <message>
        <source>the answer is not the service&apos;s JSON</source>
        <translation>odpowiedź nie jest danymi JSON usługi</translation>
    </message>
    <message>
        <source>titles of disc %1: %2: %3</source>
        <extracomment>%1 is the disc&apos;s MusicBrainz ID, %2 the step that failed (such as &quot;disc ID lookup&quot;), %3 what happened</extracomment>
        <translation>tytuły płyty %1: %2: %3</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no titles are looked up</source>
        <extracomment>%1 is the name of the setting, such as MusicBrainzServer</extracomment>
        <translation>ustawienie %1 nie jest adresem http ani https; tytuły nie są wyszukiwane</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no covers are looked up</source>
        <extracomment>%1 is the name of the setting, such as CoverArtServer</extracomment>
        <translation>ustawienie %1 nie jest adresem http ani https; okładki nie są wyszukiwane</translation>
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
