<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 (Build %2: %3)</source>
        <translation>%1 (build %2: %3)</translation>
    </message>
    <message>
        <source>%1 (Build %2)</source>
        <translation>%1 (build %2)</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Version %1 Beta </source>
        <translation>Versione %1 beta </translation>
    </message>
    <message>
        <source>OS</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Total memory</source>
        <translation>Memoria totale</translation>
    </message>
    <message>
        <source>Program information</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nome del prodotto</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Total physical memory</source>
        <translation>Memoria fisica totale</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tonalia</source>
        <translation>Informazioni su Tonalia</translation>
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
        <translation>Uso: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]
Un piccolo lettore di CD audio e file multimediali.

  --drive PATH   riproduce il CD nell&apos;unità PATH (come /dev/sr0) o l&apos;immagine
                 disco PATH (.cue, .toc, .nrg o .iso); senza questa opzione, la
                 prima unità CD, o il disco dimostrativo se il computer non ne ha
  FILE           un&apos;immagine disco o un&apos;unità (come --drive), un URL cdda:// o
                 file://, o un file multimediale da riprodurre in modalità file
  --no-lookup    non cerca su MusicBrainz i titoli di un disco senza CD-Text
                 (cosa che invia l&apos;identificativo del disco al server)
  --new-instance avvia un lettore a sé anche se ce n&apos;è già uno in esecuzione
  --help         mostra questo aiuto ed esce
  --version      mostra la versione ed esce

Sono accettate anche le opzioni del toolkit:
-platform NAME, -style NAME, -stylesheet FILE, -display DISPLAY,
-geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,
-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH,
-plugin NAME, -session ID, -reverse, -widgetcount.
</translation>
    </message>
    <message>
        <source>option &apos;--drive&apos; needs a path</source>
        <translation>l&apos;opzione «--drive» richiede un percorso</translation>
    </message>
    <message>
        <source>Try &apos;tonalia --help&apos; for more information.</source>
        <translation>Usa «tonalia --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file, drive or URL as it was named on the command line, %2 why it cannot be opened</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is a file named on the command line</extracomment>
        <translation>%1: file inesistente</translation>
    </message>
    <message>
        <source>%1: %2, not a CD drive, a disc image or a media file</source>
        <extracomment>%1 is a name given on the command line, %2 what it is (&quot;a folder&quot;, &quot;a named pipe&quot;, &quot;a device&quot;, &quot;a socket&quot;)</extracomment>
        <translation>%1: %2, non un&apos;unità CD, né un&apos;immagine disco, né un file multimediale</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as it was typed, such as --volume</extracomment>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; and %2 more are left out</source>
        <extracomment>%1 is the first name left out, %2 how many more are (at least one)</extracomment>
        <translation>si riproduce un solo disco o file alla volta; «%1» viene tralasciato (e altri: %2)</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; is left out</source>
        <extracomment>%1 is the one name left out</extracomment>
        <translation>si riproduce un solo disco o file alla volta; «%1» viene tralasciato</translation>
    </message>
    <message>
        <source>the player already running does not answer; it opens what it was given once it does (tonalia --new-instance starts a player of its own)</source>
        <translation>il lettore già in esecuzione non risponde; aprirà ciò che gli è stato passato appena risponde (tonalia --new-instance avvia un lettore a sé)</translation>
    </message>
</context>
<context>
    <name>DisplayTexts</name>
    <message>
        <source>Select a skin</source>
        <translation>Scegli una skin</translation>
    </message>
    <message>
        <source>Suported Skins</source>
        <translation>Skin supportate</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>Nessun disco</translation>
    </message>
    <message>
        <source>Data Disk</source>
        <translation>Disco dati</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Loading... </source>
        <translation>Lettura... </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>Track: </source>
        <translation>Brano: </translation>
    </message>
    <message>
        <source>Drive in use</source>
        <translation>Unità in uso</translation>
    </message>
    <message>
        <source>File Mode</source>
        <translation>Modalità file</translation>
    </message>
    <message>
        <source>Total Play : %1</source>
        <translation>Totale: %1</translation>
    </message>
    <message>
        <source>Track [%1] %2   %3%</source>
        <translation>Brano [%1] %2   %3%</translation>
    </message>
    <message>
        <source>Supported media files </source>
        <translation>File multimediali supportati </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>File Wave (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid; *.rmi)</source>
        <translation>File MIDI (*.mid; *.rmi)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>The CD drive is still in use by another program; open the file again once it is free</source>
        <translation>L&apos;unità CD è ancora in uso da un altro programma; riapri il file quando sarà libera</translation>
    </message>
    <message numerus="yes">
        <source>%n Tracks</source>
        <translation>
            <numerusform>%n brano</numerusform>
            <numerusform>%n brani</numerusform>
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
        <translation>si aprono solo file di questo computer e unità CD, non indirizzi %1://</translation>
    </message>
    <message>
        <source>not a URL that can be read</source>
        <translation>non è un URL leggibile</translation>
    </message>
    <message>
        <source>names a file on another machine (%1); only files on this one open</source>
        <extracomment>%1 is the name of the other machine</extracomment>
        <translation>indica un file su un altro computer (%1); si aprono solo quelli di questo</translation>
    </message>
    <message>
        <source>names no file</source>
        <translation>non indica alcun file</translation>
    </message>
    <message>
        <source>names no drive</source>
        <translation>non indica alcuna unità</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select track</source>
        <translation>Scegli il brano</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Espelli</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Riavvolgi</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avanti veloce</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Brano precedente</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Brano successivo</translation>
    </message>
    <message>
        <source>Click to change mode</source>
        <translation>Clic per cambiare visualizzazione</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation>Cambia modalità</translation>
    </message>
    <message>
        <source>Click to change position</source>
        <translation>Clic per cambiare posizione</translation>
    </message>
    <message>
        <source>Drag slider to change volume</source>
        <translation>Trascina per regolare il volume</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>no disc</source>
        <translation>nessun disco</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>fermo</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>in riproduzione</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Riavvolgi</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avanti veloce</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Brano precedente</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Brano successivo</translation>
    </message>
    <message>
        <source>Track information</source>
        <translation>Informazioni sul brano</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>Numero di brani</translation>
    </message>
    <message>
        <source>Total play time</source>
        <translation>Durata totale</translation>
    </message>
    <message>
        <source>Status lamp</source>
        <translation>Spia di stato</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Brano</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Brani</translation>
    </message>
</context>
<context>
    <name>MediaDevice</name>
    <message>
        <source>There is no disc in the drive</source>
        <translation>Non c&apos;è alcun disco nell&apos;unità</translation>
    </message>
    <message>
        <source>The specified track does not exist</source>
        <translation>Il brano indicato non esiste</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command</source>
        <translation>Il parametro indicato è fuori dall&apos;intervallo ammesso per questo comando</translation>
    </message>
    <message>
        <source>The sound output failed</source>
        <translation>L&apos;uscita audio non funziona</translation>
    </message>
    <message>
        <source>there is no CD drive</source>
        <translation>non c&apos;è alcuna unità CD</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>the drive is in use by another program</source>
        <translation>l&apos;unità è in uso da un altro programma</translation>
    </message>
    <message>
        <source>cannot open the drive: %1</source>
        <translation>impossibile aprire l&apos;unità: %1</translation>
    </message>
    <message>
        <source>the drive did not open its tray: %1</source>
        <translation>l&apos;unità non ha aperto il cassetto: %1</translation>
    </message>
    <message>
        <source>the drive did not close its tray: %1</source>
        <translation>l&apos;unità non ha chiuso il cassetto: %1</translation>
    </message>
    <message>
        <source>cannot read the drive</source>
        <translation>impossibile leggere l&apos;unità</translation>
    </message>
    <message>
        <source>no disc in the drive</source>
        <translation>nessun disco nell&apos;unità</translation>
    </message>
    <message>
        <source>cannot read the disc: %1</source>
        <translation>impossibile leggere il disco: %1</translation>
    </message>
    <message>
        <source>The device is not paused</source>
        <translation>Il dispositivo non è in pausa</translation>
    </message>
    <message>
        <source>The device could not start playing</source>
        <translation>Il dispositivo non è riuscito ad avviare la riproduzione</translation>
    </message>
    <message>
        <source>The file cannot be positioned</source>
        <translation>Impossibile spostarsi in questo file</translation>
    </message>
    <message>
        <source>The MCI device the system is using does not support the specified command</source>
        <translation>Il dispositivo usato dal sistema non supporta questo comando</translation>
    </message>
    <message>
        <source>The file did not open within the time allowed</source>
        <translation>Il file non si è aperto entro il tempo previsto</translation>
    </message>
    <message>
        <source>Cannot open %1: not a disc this player plays</source>
        <translation>Impossibile aprire %1: non è un disco che questo lettore riproduce</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nessun dispositivo aperto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Codice di errore sconosciuto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing: there is no file of that name</source>
        <translation>«%1» non c&apos;è: non esiste alcun file con questo nome</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a media file that can be played</source>
        <translation>«%1» non è un file multimediale riproducibile</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file, not a media file that can be played</source>
        <translation>«%1» non è un file, quindi non è un file multimediale riproducibile</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a named pipe, not a media file that can be played</source>
        <translation>«%1» è una pipe con nome, non un file multimediale riproducibile</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a media file that can be played</source>
        <translation>«%1» è una cartella, non un file multimediale riproducibile</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a socket, not a media file that can be played</source>
        <translation>«%1» è un socket, non un file multimediale riproducibile</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device, not a media file that can be played</source>
        <translation>«%1» è un dispositivo, non un file multimediale riproducibile</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire «%1»: %2</translation>
    </message>
    <message>
        <source>There is no audio track to play from here</source>
        <translation>Non c&apos;è alcuna traccia audio da riprodurre da qui</translation>
    </message>
    <message>
        <source>The device is not playing</source>
        <translation>Il dispositivo non è in riproduzione</translation>
    </message>
    <message>
        <source>The disc cannot be read on track %1 from %2 to %3; that stretch plays as silence</source>
        <extracomment>%1 is the track&apos;s number, %2 and %3 the times in it (minutes:seconds) where the stretch begins and ends</extracomment>
        <translation>Il disco non è leggibile nella traccia %1 da %2 a %3; quel tratto viene riprodotto come silenzio</translation>
    </message>
    <message>
        <source>cannot link the CD sound pipeline</source>
        <translation>impossibile collegare la catena audio GStreamer del CD</translation>
    </message>
    <message>
        <source>the device failed</source>
        <translation>errore del dispositivo</translation>
    </message>
    <message>
        <source>cannot read the disc</source>
        <translation>impossibile leggere il disco</translation>
    </message>
    <message>
        <source>not a CD drive or a disc image (.cue, .toc, .nrg, .iso)</source>
        <translation>non è né un&apos;unità CD né un&apos;immagine disco (.cue, .toc, .nrg, .iso)</translation>
    </message>
    <message>
        <source>not a CD drive</source>
        <translation>non è un&apos;unità CD</translation>
    </message>
    <message>
        <source>GStreamer&apos;s playbin element is not installed</source>
        <translation>L&apos;elemento playbin di GStreamer non è installato</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>%1 Missing: %2. Most decoders come with the packages gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <extracomment>%1 is GStreamer&apos;s own error text (a sentence), %2 the missing plugins&apos; descriptions, separated by commas</extracomment>
        <translation>%1 Mancante: %2. La maggior parte dei decoder si trova nei pacchetti gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly e gstreamer1.0-libav.</translation>
    </message>
    <message>
        <source>it holds no tracks</source>
        <translation>non contiene alcun brano</translation>
    </message>
    <message>
        <source>it is longer than the player can count (about 596 hours)</source>
        <translation>dura più di quanto il lettore possa contare (circa 596 ore)</translation>
    </message>
    <message>
        <source>track %1 ends before it starts (is the data file cut short?)</source>
        <translation>il brano %1 finisce prima di iniziare (il file di dati è troncato?)</translation>
    </message>
    <message>
        <source>the cue sheet</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.flac&apos; named by the cue sheet is missing&quot;</extracomment>
        <translation>il foglio cue</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>il brano %1 non ha INDEX 01</translation>
    </message>
    <message>
        <source>%1 comes before any TRACK line</source>
        <extracomment>%1 is a keyword of the cue sheet (INDEX, PREGAP, POSTGAP)</extracomment>
        <translation>%1 compare prima di qualsiasi riga TRACK</translation>
    </message>
    <message>
        <source>FILE needs a file name and a type (BINARY, WAVE, ...)</source>
        <translation>FILE richiede un nome di file e un tipo (BINARY, WAVE, ...)</translation>
    </message>
    <message>
        <source>the FILE line has a word after the type %1: &apos;%2&apos;</source>
        <extracomment>%1 is the file&apos;s type word (BINARY, WAVE, ...), %2 the word after it</extracomment>
        <translation>la riga FILE ha una parola dopo il tipo %1: «%2»</translation>
    </message>
    <message>
        <source>a file name holds a &apos;&quot;&apos;</source>
        <translation>un nome di file contiene le virgolette (&quot;)</translation>
    </message>
    <message>
        <source>TRACK needs a number and a mode (AUDIO, MODE1/2352, ...)</source>
        <translation>TRACK richiede un numero e una modalità (AUDIO, MODE1/2352, ...)</translation>
    </message>
    <message>
        <source>track %1 comes before any FILE line</source>
        <translation>il brano %1 compare prima di qualsiasi riga FILE</translation>
    </message>
    <message>
        <source>track %1: a disc numbers its tracks from 1 to 99</source>
        <extracomment>%1 is the track&apos;s number as the sheet writes it</extracomment>
        <translation>brano %1: un disco numera i brani da 1 a 99</translation>
    </message>
    <message>
        <source>INDEX needs a number from 0 to 99 and a time</source>
        <translation>INDEX richiede un numero da 0 a 99 e un tempo</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>la riga è troppo lunga</translation>
    </message>
    <message>
        <source>a line starts with a quoted word, not a keyword</source>
        <translation>una riga inizia con una parola tra virgolette, non con una parola chiave</translation>
    </message>
    <message>
        <source>%1 needs a time</source>
        <extracomment>%1 is PREGAP or POSTGAP</extracomment>
        <translation>%1 richiede un tempo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cue sheet keyword</source>
        <translation>«%1» non è una parola chiave del foglio cue</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>è troppo lungo</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>non è testo</translation>
    </message>
    <message>
        <source>libcue cannot read it</source>
        <translation>libcue non riesce a leggerlo</translation>
    </message>
    <message>
        <source>cannot decode the audio file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the audio file&apos;s name, %2 GStreamer&apos;s reason</extracomment>
        <translation>impossibile decodificare il file audio «%1»: %2</translation>
    </message>
    <message>
        <source>GStreamer lacks the elements to decode audio files</source>
        <translation>a GStreamer mancano gli elementi per decodificare i file audio</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>non contiene audio</translation>
    </message>
    <message>
        <source>the decoder did not start</source>
        <translation>il decodificatore non si è avviato</translation>
    </message>
    <message>
        <source>the decoder stopped giving sound</source>
        <translation>il decodificatore ha smesso di fornire audio</translation>
    </message>
    <message>
        <source>GStreamer could not decode it</source>
        <translation>GStreamer non è riuscito a decodificarlo</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>il file audio «%1», che %2 indica, manca</translation>
    </message>
    <message>
        <source>cannot read the audio file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>impossibile leggere il file audio «%1», che %2 indica: %3</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>il file audio «%1», che %2 indica, non è un file</translation>
    </message>
    <message>
        <source>cannot tell the length of the audio file &apos;%1&apos;</source>
        <translation>impossibile stabilire la durata del file audio «%1»</translation>
    </message>
    <message>
        <source>cannot seek in the audio file &apos;%1&apos;</source>
        <translation>impossibile spostarsi nel file audio «%1»</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; ends before the sectors played</source>
        <translation>il file audio «%1» finisce prima dei settori riprodotti</translation>
    </message>
    <message>
        <source>track %1 starts where track %2 does</source>
        <extracomment>%1 is a track&apos;s number, %2 the number of the track before it</extracomment>
        <translation>il brano %1 inizia dove inizia il brano %2</translation>
    </message>
    <message>
        <source>the cue sheet&apos;s indexes run backwards at track %1</source>
        <translation>gli indici del foglio cue tornano indietro al brano %1</translation>
    </message>
    <message>
        <source>the sector is not on the disc</source>
        <translation>il settore non è sul disco</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated), %2 why</extracomment>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>not a valid cue sheet: %1</source>
        <translation>non è un foglio cue valido: %1</translation>
    </message>
    <message>
        <source>not a valid table of contents: %1</source>
        <translation>non è un file TOC valido: %1</translation>
    </message>
    <message>
        <source>the disc image is damaged: %1</source>
        <translation>l&apos;immagine disco è danneggiata: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the cue sheet or table of contents, %2 what is wrong on it</extracomment>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a negative time</source>
        <translation>«%1» è un tempo negativo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time (minutes:seconds:frames)</source>
        <translation>«%1» non è un tempo (minuti:secondi:frame)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: seconds run from 0 to 59</source>
        <translation>«%1» non è un tempo: i secondi vanno da 0 a 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: frames run from 0 to 74 (75 to a second)</source>
        <translation>«%1» non è un tempo: i frame vanno da 0 a 74 (75 al secondo)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where in the sheet (as &quot;track 2 in &apos;a.bin&apos;&quot;), %2 what is wrong there</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>%1 is a track&apos;s number</extracomment>
        <translation>brano %1</translation>
    </message>
    <message>
        <source>track %1 in &apos;%2&apos;</source>
        <extracomment>%1 is a track&apos;s number, %2 the name of the file its times count in</extracomment>
        <translation>brano %1 in «%2»</translation>
    </message>
    <message>
        <source>track %1 lies past the end of its file &apos;%2&apos;, which holds %3</source>
        <extracomment>%1 is a track&apos;s number, %2 a file&apos;s name, %3 its length as minutes:seconds:frames</extracomment>
        <translation>il brano %1 si trova oltre la fine del suo file «%2», che contiene %3</translation>
    </message>
    <message>
        <source>the disc is longer than the player can count (about 596 hours)</source>
        <translation>il disco dura più di quanto il lettore possa contare (circa 596 ore)</translation>
    </message>
    <message>
        <source>it holds more than 99 tracks</source>
        <translation>contiene più di 99 brani</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>a folder on its path or the file itself may not be read (permission denied)</source>
        <translation>una cartella del percorso o il file stesso non può essere letto (permesso negato)</translation>
    </message>
    <message>
        <source>cannot read the disc image</source>
        <translation>impossibile leggere l&apos;immagine disco</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>the disc image is in use by another player</source>
        <translation>l&apos;immagine disco è in uso da un altro lettore</translation>
    </message>
    <message>
        <source>the disc image is not loaded</source>
        <translation>l&apos;immagine disco non è caricata</translation>
    </message>
    <message>
        <source>cannot read the disc image: %1</source>
        <extracomment>%1 is libcdio&apos;s reason</extracomment>
        <translation>impossibile leggere l&apos;immagine disco: %1</translation>
    </message>
    <message>
        <source>a .bin image is played through its cue sheet, and &apos;%1&apos; is missing</source>
        <extracomment>%1 is the name of the cue sheet looked for beside the .bin</extracomment>
        <translation>un&apos;immagine .bin si riproduce tramite il suo foglio cue, e «%1» manca</translation>
    </message>
    <message>
        <source>not a valid ISO 9660 image</source>
        <translation>non è un&apos;immagine ISO 9660 valida</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>il file di dati «%1», che %2 indica, manca</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>impossibile leggere il file di dati «%1», che %2 indica: %3</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>il file di dati «%1», che %2 indica, non è un file</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the data file&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>impossibile leggere il file di dati «%1»: %2</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; ends before the sectors played</source>
        <translation>il file di dati «%1» finisce prima dei settori riprodotti</translation>
    </message>
    <message>
        <source>the table of contents</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.wav&apos; named by the table of contents is missing&quot;</extracomment>
        <translation>il file TOC</translation>
    </message>
    <message>
        <source>START lies at or past the end of track %1, which is %2 long</source>
        <extracomment>%1 is a track&apos;s number, %2 its length as minutes:seconds:frames</extracomment>
        <translation>START si trova alla fine del brano %1 o oltre, e il brano dura %2</translation>
    </message>
    <message>
        <source>the file ends in the middle of a statement</source>
        <translation>il file finisce a metà di un&apos;istruzione</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place</source>
        <translation>«%1» è fuori posto</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes</source>
        <extracomment>%1 is a keyword of the table of contents (CATALOG, ISRC, FILE, ...)</extracomment>
        <translation>%1 richiede una stringa tra virgolette</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>«%1» è un numero troppo grande</translation>
    </message>
    <message>
        <source>%1 needs a time (minutes:seconds:frames)</source>
        <extracomment>%1 is a keyword of the table of contents (PREGAP, INDEX)</extracomment>
        <translation>%1 richiede un tempo (minuti:secondi:frame)</translation>
    </message>
    <message>
        <source>%1 needs a length</source>
        <extracomment>%1 is a keyword of the table of contents (SILENCE, ZERO)</extracomment>
        <translation>%1 richiede una durata</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a track mode</source>
        <translation>«%1» non è una modalità di brano</translation>
    </message>
    <message>
        <source>TRACK needs a mode (AUDIO, MODE1, ...)</source>
        <translation>TRACK richiede una modalità (AUDIO, MODE1, ...)</translation>
    </message>
    <message>
        <source>the track&apos;s start (the end of its pregap) is given twice, first on line %1</source>
        <extracomment>%1 is the number of the line that gave it first</extracomment>
        <translation>l&apos;inizio del brano (la fine del suo pregap) è indicato due volte, prima alla riga %1</translation>
    </message>
    <message>
        <source>NO goes before COPY or PRE_EMPHASIS</source>
        <translation>NO va prima di COPY o PRE_EMPHASIS</translation>
    </message>
    <message>
        <source>SILENCE is for audio tracks (a data track takes ZERO)</source>
        <translation>SILENCE è per i brani audio (un brano di dati usa ZERO)</translation>
    </message>
    <message>
        <source>the length of %1 is zero</source>
        <extracomment>%1 is SILENCE or ZERO</extracomment>
        <translation>la durata di %1 è zero</translation>
    </message>
    <message>
        <source>FIFO reads from a named pipe, which the player does not do</source>
        <translation>FIFO legge da una pipe con nome, cosa che il lettore non fa</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place in a track</source>
        <translation>«%1» è fuori posto in un brano</translation>
    </message>
    <message>
        <source>track %1 has no FILE, DATAFILE, SILENCE or ZERO</source>
        <translation>il brano %1 non ha FILE, DATAFILE, SILENCE né ZERO</translation>
    </message>
    <message>
        <source>&apos;#&apos; needs a number of bytes after it</source>
        <translation>dopo «#» serve un numero di byte</translation>
    </message>
    <message>
        <source>%1 needs where to start in the file (0 for its beginning)</source>
        <extracomment>%1 is FILE or AUDIOFILE</extracomment>
        <translation>%1 richiede il punto del file da cui iniziare (0 per il suo inizio)</translation>
    </message>
    <message>
        <source>LANGUAGE needs a number</source>
        <translation>LANGUAGE richiede un numero</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes or { bytes }</source>
        <extracomment>%1 is an item of the CD-Text block (TITLE, PERFORMER, ...)</extracomment>
        <translation>%1 richiede una stringa tra virgolette o { byte }</translation>
    </message>
    <message>
        <source>the file is too large for one</source>
        <translation>il file è troppo grande per esserlo</translation>
    </message>
    <message>
        <source>a string is not closed with &apos;&quot;&apos;</source>
        <translation>una stringa non è chiusa da virgolette (&quot;)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text</source>
        <translation>il file contiene un byte che non è testo</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Scegli skin</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>RemoveSkin</source>
        <translation>Rimuovi skin</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Espelli</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>FFwd</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>PrTrack</source>
        <translation>Brano prec.</translation>
    </message>
    <message>
        <source>Nxttrack</source>
        <translation>Brano succ.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the volume is not stored: %1</source>
        <extracomment>%1 is why the volume could not be written to the settings</extracomment>
        <translation>il volume non viene salvato: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Stop CD on exit</source>
        <translation>Stop all&apos;uscita</translation>
    </message>
    <message>
        <source>Auto Play after loading</source>
        <translation>Riproduci al caricamento</translation>
    </message>
    <message>
        <source>Show track info on the taskbar</source>
        <translation>Brano nella barra delle attività</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Show Tool Tips</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <source>Seconds on rew/ffwd</source>
        <translation>Secondi per salto</translation>
    </message>
    <message>
        <source>Select sound source for volume setting (try it if the volume trackbar doesn&apos;t work)</source>
        <translation>Sorgente audio del volume (prova se il cursore del volume non funziona)</translation>
    </message>
    <message>
        <source>Default Skin &amp;&amp; Color</source>
        <translation>Aspetto originale</translation>
    </message>
    <message>
        <source>(Requires restarting)</source>
        <translation>(Richiede il riavvio)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Sorgente audio</translation>
    </message>
    <message>
        <source>Requires restarting</source>
        <translation>Richiede il riavvio</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <translation>%1 (frecce)</translation>
    </message>
</context>
<context>
    <name>OutsideName</name>
    <message>
        <source>its path goes round a loop of symbolic links</source>
        <translation>il suo percorso gira in un ciclo di collegamenti simbolici</translation>
    </message>
    <message>
        <source>its name is too long for the system</source>
        <translation>il suo nome è troppo lungo per il sistema</translation>
    </message>
    <message>
        <source>a folder on its path may not be read (permission denied)</source>
        <translation>una cartella del suo percorso non può essere letta (permesso negato)</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>non è indicato alcun file</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>il nome contiene un byte NUL, che nessun nome di file può contenere</translation>
    </message>
    <message>
        <source>the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the name&apos;s length in bytes, %2 the most the system allows</extracomment>
        <translation>il nome è lungo %1 byte, più di quanto il sistema consenta (%2)</translation>
    </message>
    <message>
        <source>a part of the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the length in bytes of one folder&apos;s or the file&apos;s name in the path, %2 the most the system allows</extracomment>
        <translation>una parte del nome è lunga %1 byte, più di quanto il sistema consenta (%2)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>non c&apos;è</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un file</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>non è un file</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;immagine bitmap non è valida</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>L&apos;immagine dell&apos;icona non è valida</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Il metafile non è valido</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the picture&apos;s file name, without its dot (jpg)</extracomment>
        <translation>Estensione del file immagine sconosciuta (.%1)</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura del flusso</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s file name</extracomment>
        <translation>Impossibile aprire il file %1</translation>
    </message>
</context>
<context>
    <name>PlayerHandover</name>
    <message>
        <source>a name handed to the running player must be an absolute file:// URL</source>
        <translation>un nome passato al lettore in esecuzione deve essere un URL file:// assoluto</translation>
    </message>
    <message>
        <source>only files on this machine open</source>
        <translation>si aprono solo file di questo computer</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Impossibile leggere i dati di «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the section of the settings file</extracomment>
        <translation>Impossibile creare la chiave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Impossibile salvare i dati di «%1»</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Riproduzione di musica in corso</translation>
    </message>
    <message>
        <source>the desktop offers no way to keep the machine from suspending while it plays</source>
        <translation>il desktop non offre alcun modo per impedire la sospensione del computer durante la riproduzione</translation>
    </message>
</context>
<context>
    <name>TitleLookup</name>
    <message>
        <source>the answer is larger than %1 MB, the most that is read</source>
        <extracomment>%1 is a number of megabytes</extracomment>
        <translation>la risposta supera %1 MB, il massimo che viene letto</translation>
    </message>
    <message>
        <source>disc ID lookup</source>
        <translation>ricerca per ID del disco</translation>
    </message>
    <message>
        <source>table of contents lookup</source>
        <translation>ricerca per tabella dei contenuti</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>copertina</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <extracomment>%1 is the time limit in milliseconds</extracomment>
        <translation>nessuna risposta entro %1 ms</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>il server ha risposto HTTP %1</translation>
    </message>
    <message>
        <source>the answer was cut short (%1 of %2 bytes came)</source>
        <extracomment>%1 is the number of bytes that came, %2 the number the server announced</extracomment>
        <translation>la risposta si è interrotta (arrivati %1 byte su %2)</translation>
    </message>
    <message>
        <source>redirected to an address that is not http or https</source>
        <translation>reindirizzato a un indirizzo che non è né http né https</translation>
    </message>
    <message>
        <source>redirected from https to plain http</source>
        <translation>reindirizzato da https a http semplice</translation>
    </message>
    <message>
        <source>redirected more than %1 times, perhaps in a loop</source>
        <extracomment>%1 is the most redirects that are followed (5)</extracomment>
        <translation>reindirizzato più di %1 volte, forse in un ciclo</translation>
    </message>
    <message>
        <source>the server is busy and its Retry-After cannot be read</source>
        <extracomment>Retry-After is the name of an HTTP header</extracomment>
        <translation>il server è occupato e il suo Retry-After non è leggibile</translation>
    </message>
    <message>
        <source>the server is busy for %1 s, longer than a minute</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>il server è occupato per %1 s, più di un minuto</translation>
    </message>
    <message>
        <source>not a JPEG or PNG picture of at most %1 x %1 pixels</source>
        <extracomment>%1 is the most pixels a cover may have on each side</extracomment>
        <translation>non è un&apos;immagine JPEG o PNG di al massimo %1 x %1 pixel</translation>
    </message>
    <message>
        <source>the picture cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>impossibile scrivere l&apos;immagine in %1</translation>
    </message>
    <message>
        <source>the answer cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>impossibile scrivere la risposta in %1</translation>
    </message>
    <message>
        <source>that the disc is unknown cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>impossibile annotare in %1 che il disco è sconosciuto</translation>
    </message>
    <message>
        <source>the answer is not the service&apos;s JSON</source>
        <translation>la risposta non è il JSON del servizio</translation>
    </message>
    <message>
        <source>titles of disc %1: %2: %3</source>
        <extracomment>%1 is the disc&apos;s MusicBrainz ID, %2 the step that failed (such as &quot;disc ID lookup&quot;), %3 what happened</extracomment>
        <translation>titoli del disco %1: %2: %3</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no titles are looked up</source>
        <extracomment>%1 is the name of the setting, such as MusicBrainzServer</extracomment>
        <translation>l&apos;impostazione %1 non è un indirizzo http o https; i titoli non vengono cercati</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no covers are looked up</source>
        <extracomment>%1 is the name of the setting, such as CoverArtServer</extracomment>
        <translation>l&apos;impostazione %1 non è un indirizzo http o https; le copertine non vengono cercate</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <source>Track %1</source>
        <translation>Traccia %1</translation>
    </message>
</context>
</TS>
