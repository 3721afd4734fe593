<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 (Build %2: %3)</source>
        <translation>%1 (Build %2: %3)</translation>
    </message>
    <message>
        <source>%1 (Build %2)</source>
        <translation>%1 (Build %2)</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Version %1 Beta </source>
        <translation>Version %1 Beta </translation>
    </message>
    <message>
        <source>OS</source>
        <translation>BS</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Total memory</source>
        <translation>Gesamtspeicher</translation>
    </message>
    <message>
        <source>Program information</source>
        <translation>Programminformationen</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Total physical memory</source>
        <translation>Gesamter physischer Speicher</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tonalia</source>
        <translation>Über Tonalia</translation>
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
        <translation>Aufruf: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]
Ein kleiner Player für Audio-CDs und Mediendateien.

  --drive PATH   die CD im Laufwerk PATH (etwa /dev/sr0) oder das CD-Abbild PATH
                 (.cue, .toc, .nrg oder .iso) abspielen; ohne die Option das erste
                 CD-Laufwerk oder, wenn der Rechner keines hat, die Demo-CD
  FILE           ein CD-Abbild oder Laufwerk (wie bei --drive), eine cdda://- oder
                 file://-URL oder eine Mediendatei, die im Dateimodus spielt
  --no-lookup    die Titel einer CD ohne CD-Text nicht bei MusicBrainz nachschlagen
                 (dabei wird die Kennung der CD an den Server geschickt)
  --new-instance einen eigenen Player starten, auch wenn schon einer läuft
  --help         diese Hilfe zeigen und beenden
  --version      die Version zeigen und beenden

Die Optionen des Toolkits gelten ebenfalls:
-platform NAME, -style NAME, -stylesheet FILE, -display DISPLAY,
-geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,
-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH,
-plugin NAME, -session ID, -reverse, -widgetcount.
</translation>
    </message>
    <message>
        <source>option &apos;--drive&apos; needs a path</source>
        <translation>die Option „--drive“ braucht einen Pfad</translation>
    </message>
    <message>
        <source>Try &apos;tonalia --help&apos; for more information.</source>
        <translation>„tonalia --help“ zeigt weitere Informationen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file, drive or URL as it was named on the command line, %2 why it cannot be opened</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is a file named on the command line</extracomment>
        <translation>%1: keine Datei dieses Namens</translation>
    </message>
    <message>
        <source>%1: %2, not a CD drive, a disc image or a media file</source>
        <extracomment>%1 is a name given on the command line, %2 what it is (&quot;a folder&quot;, &quot;a named pipe&quot;, &quot;a device&quot;, &quot;a socket&quot;)</extracomment>
        <translation>%1: %2, kein CD-Laufwerk, kein CD-Abbild und keine Mediendatei</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as it was typed, such as --volume</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; and %2 more are left out</source>
        <extracomment>%1 is the first name left out, %2 how many more are (at least one)</extracomment>
        <translation>es wird immer nur eine CD oder Datei abgespielt; „%1“ wird ausgelassen (dazu %2 weitere)</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; is left out</source>
        <extracomment>%1 is the one name left out</extracomment>
        <translation>es wird immer nur eine CD oder Datei abgespielt; „%1“ wird ausgelassen</translation>
    </message>
    <message>
        <source>the player already running does not answer; it opens what it was given once it does (tonalia --new-instance starts a player of its own)</source>
        <translation>der bereits laufende Player antwortet nicht; er öffnet das Übergebene, sobald er wieder antwortet (tonalia --new-instance startet einen eigenen Player)</translation>
    </message>
</context>
<context>
    <name>DisplayTexts</name>
    <message>
        <source>Select a skin</source>
        <translation>Skin auswählen</translation>
    </message>
    <message>
        <source>Suported Skins</source>
        <translation>Unterstützte Skins</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>Keine CD</translation>
    </message>
    <message>
        <source>Data Disk</source>
        <translation>Daten-CD</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Loading... </source>
        <translation>Lädt... </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Lädt...</translation>
    </message>
    <message>
        <source>Track: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Drive in use</source>
        <translation>Gerät belegt</translation>
    </message>
    <message>
        <source>File Mode</source>
        <translation>Dateimodus</translation>
    </message>
    <message>
        <source>Total Play : %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <source>Track [%1] %2   %3%</source>
        <translation>Titel [%1] %2   %3%</translation>
    </message>
    <message>
        <source>Supported media files </source>
        <translation>Unterstützte Mediendateien </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Wave-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid; *.rmi)</source>
        <translation>MIDI-Dateien (*.mid; *.rmi)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The CD drive is still in use by another program; open the file again once it is free</source>
        <translation>Das CD-Laufwerk wird noch von einem anderen Programm verwendet; öffnen Sie die Datei erneut, sobald es frei ist</translation>
    </message>
    <message numerus="yes">
        <source>%n Tracks</source>
        <translation>
            <numerusform>%n Titel</numerusform>
            <numerusform>%n Titel</numerusform>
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
        <translation>nur Dateien auf diesem Rechner und CD-Laufwerke lassen sich öffnen, keine %1://-Adressen</translation>
    </message>
    <message>
        <source>not a URL that can be read</source>
        <translation>keine lesbare URL</translation>
    </message>
    <message>
        <source>names a file on another machine (%1); only files on this one open</source>
        <extracomment>%1 is the name of the other machine</extracomment>
        <translation>nennt eine Datei auf einem anderen Rechner (%1); nur Dateien auf diesem lassen sich öffnen</translation>
    </message>
    <message>
        <source>names no file</source>
        <translation>nennt keine Datei</translation>
    </message>
    <message>
        <source>names no drive</source>
        <translation>nennt kein Laufwerk</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select track</source>
        <translation>Titel wählen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Click to change mode</source>
        <translation>Klicken, um die Anzeige zu wechseln</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation>Modus wechseln</translation>
    </message>
    <message>
        <source>Click to change position</source>
        <translation>Klicken, um die Position zu ändern</translation>
    </message>
    <message>
        <source>Drag slider to change volume</source>
        <translation>Regler ziehen, um die Lautstärke zu ändern</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>no disc</source>
        <translation>keine CD</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>spielt</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Track information</source>
        <translation>Titelinformation</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>Anzahl der Titel</translation>
    </message>
    <message>
        <source>Total play time</source>
        <translation>Gesamtspielzeit</translation>
    </message>
    <message>
        <source>Status lamp</source>
        <translation>Statuslampe</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>MediaDevice</name>
    <message>
        <source>There is no disc in the drive</source>
        <translation>Es liegt keine CD im Laufwerk</translation>
    </message>
    <message>
        <source>The specified track does not exist</source>
        <translation>Der angegebene Titel existiert nicht</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command</source>
        <translation>Der angegebene Parameter liegt außerhalb des Bereichs für diesen Befehl</translation>
    </message>
    <message>
        <source>The sound output failed</source>
        <translation>Die Tonausgabe ist ausgefallen</translation>
    </message>
    <message>
        <source>there is no CD drive</source>
        <translation>es gibt kein CD-Laufwerk</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the drive is in use by another program</source>
        <translation>das Laufwerk wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>cannot open the drive: %1</source>
        <translation>das Laufwerk lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>the drive did not open its tray: %1</source>
        <translation>das Laufwerk hat die Schublade nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>the drive did not close its tray: %1</source>
        <translation>das Laufwerk hat die Schublade nicht geschlossen: %1</translation>
    </message>
    <message>
        <source>cannot read the drive</source>
        <translation>das Laufwerk lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>no disc in the drive</source>
        <translation>keine CD im Laufwerk</translation>
    </message>
    <message>
        <source>cannot read the disc: %1</source>
        <translation>die CD lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>The device is not paused</source>
        <translation>Das Gerät ist nicht angehalten</translation>
    </message>
    <message>
        <source>The device could not start playing</source>
        <translation>Das Gerät konnte die Wiedergabe nicht starten</translation>
    </message>
    <message>
        <source>The file cannot be positioned</source>
        <translation>In dieser Datei kann nicht gesprungen werden</translation>
    </message>
    <message>
        <source>The MCI device the system is using does not support the specified command</source>
        <translation>Das vom System verwendete Gerät unterstützt diesen Befehl nicht</translation>
    </message>
    <message>
        <source>The file did not open within the time allowed</source>
        <translation>Die Datei wurde nicht in der vorgesehenen Zeit geöffnet</translation>
    </message>
    <message>
        <source>Cannot open %1: not a disc this player plays</source>
        <translation>%1 kann nicht geöffnet werden: keine CD, die dieser Player abspielt</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Kein Gerät geöffnet</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Unbekannter Fehlercode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing: there is no file of that name</source>
        <translation>„%1“ fehlt: Es gibt keine Datei dieses Namens</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a media file that can be played</source>
        <translation>„%1“ ist keine abspielbare Mediendatei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file, not a media file that can be played</source>
        <translation>„%1“ ist keine Datei und damit keine abspielbare Mediendatei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a named pipe, not a media file that can be played</source>
        <translation>„%1“ ist eine benannte Pipe, keine abspielbare Mediendatei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a media file that can be played</source>
        <translation>„%1“ ist ein Ordner, keine abspielbare Mediendatei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a socket, not a media file that can be played</source>
        <translation>„%1“ ist ein Socket, keine abspielbare Mediendatei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device, not a media file that can be played</source>
        <translation>„%1“ ist ein Gerät, keine abspielbare Mediendatei</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>There is no audio track to play from here</source>
        <translation>Ab hier gibt es keinen Audiotitel zum Abspielen</translation>
    </message>
    <message>
        <source>The device is not playing</source>
        <translation>Das Gerät spielt nicht</translation>
    </message>
    <message>
        <source>The disc cannot be read on track %1 from %2 to %3; that stretch plays as silence</source>
        <extracomment>%1 is the track&apos;s number, %2 and %3 the times in it (minutes:seconds) where the stretch begins and ends</extracomment>
        <translation>Die CD lässt sich in Titel %1 von %2 bis %3 nicht lesen; dieser Abschnitt wird als Stille wiedergegeben</translation>
    </message>
    <message>
        <source>cannot link the CD sound pipeline</source>
        <translation>die GStreamer-Pipeline für den CD-Ton lässt sich nicht verbinden</translation>
    </message>
    <message>
        <source>the device failed</source>
        <translation>das Gerät ist ausgefallen</translation>
    </message>
    <message>
        <source>cannot read the disc</source>
        <translation>die CD lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>not a CD drive or a disc image (.cue, .toc, .nrg, .iso)</source>
        <translation>weder ein CD-Laufwerk noch ein CD-Abbild (.cue, .toc, .nrg, .iso)</translation>
    </message>
    <message>
        <source>not a CD drive</source>
        <translation>kein CD-Laufwerk</translation>
    </message>
    <message>
        <source>GStreamer&apos;s playbin element is not installed</source>
        <translation>Das GStreamer-Element „playbin“ ist nicht installiert</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>%1 Missing: %2. Most decoders come with the packages gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <extracomment>%1 is GStreamer&apos;s own error text (a sentence), %2 the missing plugins&apos; descriptions, separated by commas</extracomment>
        <translation>%1 Es fehlt: %2. Die meisten Decoder sind in den Paketen gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly und gstreamer1.0-libav enthalten.</translation>
    </message>
    <message>
        <source>it holds no tracks</source>
        <translation>es enthält keine Titel</translation>
    </message>
    <message>
        <source>it is longer than the player can count (about 596 hours)</source>
        <translation>es ist länger, als der Player zählen kann (etwa 596 Stunden)</translation>
    </message>
    <message>
        <source>track %1 ends before it starts (is the data file cut short?)</source>
        <translation>Titel %1 endet, bevor er beginnt (ist die Datendatei gekürzt?)</translation>
    </message>
    <message>
        <source>the cue sheet</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.flac&apos; named by the cue sheet is missing&quot;</extracomment>
        <translation>das Cue-Sheet</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>Titel %1 hat kein INDEX 01</translation>
    </message>
    <message>
        <source>%1 comes before any TRACK line</source>
        <extracomment>%1 is a keyword of the cue sheet (INDEX, PREGAP, POSTGAP)</extracomment>
        <translation>%1 steht vor jeder TRACK-Zeile</translation>
    </message>
    <message>
        <source>FILE needs a file name and a type (BINARY, WAVE, ...)</source>
        <translation>FILE braucht einen Dateinamen und einen Typ (BINARY, WAVE, ...)</translation>
    </message>
    <message>
        <source>the FILE line has a word after the type %1: &apos;%2&apos;</source>
        <extracomment>%1 is the file&apos;s type word (BINARY, WAVE, ...), %2 the word after it</extracomment>
        <translation>die FILE-Zeile hat nach dem Typ %1 noch ein Wort: „%2“</translation>
    </message>
    <message>
        <source>a file name holds a &apos;&quot;&apos;</source>
        <translation>ein Dateiname enthält ein Anführungszeichen (&quot;)</translation>
    </message>
    <message>
        <source>TRACK needs a number and a mode (AUDIO, MODE1/2352, ...)</source>
        <translation>TRACK braucht eine Nummer und einen Modus (AUDIO, MODE1/2352, ...)</translation>
    </message>
    <message>
        <source>track %1 comes before any FILE line</source>
        <translation>Titel %1 steht vor jeder FILE-Zeile</translation>
    </message>
    <message>
        <source>track %1: a disc numbers its tracks from 1 to 99</source>
        <extracomment>%1 is the track&apos;s number as the sheet writes it</extracomment>
        <translation>Titel %1: eine CD nummeriert ihre Titel von 1 bis 99</translation>
    </message>
    <message>
        <source>INDEX needs a number from 0 to 99 and a time</source>
        <translation>INDEX braucht eine Nummer von 0 bis 99 und eine Zeit</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>die Zeile ist zu lang</translation>
    </message>
    <message>
        <source>a line starts with a quoted word, not a keyword</source>
        <translation>eine Zeile beginnt mit einem Wort in Anführungszeichen statt mit einem Schlüsselwort</translation>
    </message>
    <message>
        <source>%1 needs a time</source>
        <extracomment>%1 is PREGAP or POSTGAP</extracomment>
        <translation>%1 braucht eine Zeit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cue sheet keyword</source>
        <translation>„%1“ ist kein Schlüsselwort eines Cue-Sheets</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>es ist zu lang</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>es ist kein Text</translation>
    </message>
    <message>
        <source>libcue cannot read it</source>
        <translation>libcue kann es nicht lesen</translation>
    </message>
    <message>
        <source>cannot decode the audio file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the audio file&apos;s name, %2 GStreamer&apos;s reason</extracomment>
        <translation>die Audiodatei „%1“ lässt sich nicht dekodieren: %2</translation>
    </message>
    <message>
        <source>GStreamer lacks the elements to decode audio files</source>
        <translation>GStreamer fehlen die Elemente zum Dekodieren von Audiodateien</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>sie enthält keinen Ton</translation>
    </message>
    <message>
        <source>the decoder did not start</source>
        <translation>der Decoder ist nicht angelaufen</translation>
    </message>
    <message>
        <source>the decoder stopped giving sound</source>
        <translation>der Decoder liefert keinen Ton mehr</translation>
    </message>
    <message>
        <source>GStreamer could not decode it</source>
        <translation>GStreamer konnte sie nicht dekodieren</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>die Audiodatei „%1“, die %2 nennt, fehlt</translation>
    </message>
    <message>
        <source>cannot read the audio file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>die Audiodatei „%1“, die %2 nennt, lässt sich nicht lesen: %3</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>die Audiodatei „%1“, die %2 nennt, ist keine Datei</translation>
    </message>
    <message>
        <source>cannot tell the length of the audio file &apos;%1&apos;</source>
        <translation>die Länge der Audiodatei „%1“ lässt sich nicht bestimmen</translation>
    </message>
    <message>
        <source>cannot seek in the audio file &apos;%1&apos;</source>
        <translation>in der Audiodatei „%1“ lässt sich nicht springen</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; ends before the sectors played</source>
        <translation>die Audiodatei „%1“ endet vor den abgespielten Sektoren</translation>
    </message>
    <message>
        <source>track %1 starts where track %2 does</source>
        <extracomment>%1 is a track&apos;s number, %2 the number of the track before it</extracomment>
        <translation>Titel %1 beginnt an derselben Stelle wie Titel %2</translation>
    </message>
    <message>
        <source>the cue sheet&apos;s indexes run backwards at track %1</source>
        <translation>die Indexe des Cue-Sheets laufen bei Titel %1 rückwärts</translation>
    </message>
    <message>
        <source>the sector is not on the disc</source>
        <translation>der Sektor liegt nicht auf der CD</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated), %2 why</extracomment>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>not a valid cue sheet: %1</source>
        <translation>kein gültiges Cue-Sheet: %1</translation>
    </message>
    <message>
        <source>not a valid table of contents: %1</source>
        <translation>kein gültiges Inhaltsverzeichnis: %1</translation>
    </message>
    <message>
        <source>the disc image is damaged: %1</source>
        <translation>das CD-Abbild ist beschädigt: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the cue sheet or table of contents, %2 what is wrong on it</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a negative time</source>
        <translation>„%1“ ist eine negative Zeit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time (minutes:seconds:frames)</source>
        <translation>„%1“ ist keine Zeit (Minuten:Sekunden:Frames)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: seconds run from 0 to 59</source>
        <translation>„%1“ ist keine Zeit: Sekunden gehen von 0 bis 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: frames run from 0 to 74 (75 to a second)</source>
        <translation>„%1“ ist keine Zeit: Frames gehen von 0 bis 74 (75 pro Sekunde)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where in the sheet (as &quot;track 2 in &apos;a.bin&apos;&quot;), %2 what is wrong there</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>%1 is a track&apos;s number</extracomment>
        <translation>Titel %1</translation>
    </message>
    <message>
        <source>track %1 in &apos;%2&apos;</source>
        <extracomment>%1 is a track&apos;s number, %2 the name of the file its times count in</extracomment>
        <translation>Titel %1 in „%2“</translation>
    </message>
    <message>
        <source>track %1 lies past the end of its file &apos;%2&apos;, which holds %3</source>
        <extracomment>%1 is a track&apos;s number, %2 a file&apos;s name, %3 its length as minutes:seconds:frames</extracomment>
        <translation>Titel %1 liegt hinter dem Ende seiner Datei „%2“, die %3 enthält</translation>
    </message>
    <message>
        <source>the disc is longer than the player can count (about 596 hours)</source>
        <translation>die CD ist länger, als der Player zählen kann (etwa 596 Stunden)</translation>
    </message>
    <message>
        <source>it holds more than 99 tracks</source>
        <translation>es enthält mehr als 99 Titel</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>a folder on its path or the file itself may not be read (permission denied)</source>
        <translation>ein Ordner auf dem Pfad oder die Datei selbst darf nicht gelesen werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>cannot read the disc image</source>
        <translation>das CD-Abbild lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>die Datei lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>die Datei lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>the disc image is in use by another player</source>
        <translation>das CD-Abbild wird von einem anderen Player verwendet</translation>
    </message>
    <message>
        <source>the disc image is not loaded</source>
        <translation>das CD-Abbild ist nicht geladen</translation>
    </message>
    <message>
        <source>cannot read the disc image: %1</source>
        <extracomment>%1 is libcdio&apos;s reason</extracomment>
        <translation>das CD-Abbild lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>a .bin image is played through its cue sheet, and &apos;%1&apos; is missing</source>
        <extracomment>%1 is the name of the cue sheet looked for beside the .bin</extracomment>
        <translation>ein .bin-Abbild wird über sein Cue-Sheet abgespielt, und „%1“ fehlt</translation>
    </message>
    <message>
        <source>not a valid ISO 9660 image</source>
        <translation>kein gültiges ISO-9660-Abbild</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>die Datendatei „%1“, die %2 nennt, fehlt</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>die Datendatei „%1“, die %2 nennt, lässt sich nicht lesen: %3</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>die Datendatei „%1“, die %2 nennt, ist keine Datei</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the data file&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>die Datendatei „%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; ends before the sectors played</source>
        <translation>die Datendatei „%1“ endet vor den abgespielten Sektoren</translation>
    </message>
    <message>
        <source>the table of contents</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.wav&apos; named by the table of contents is missing&quot;</extracomment>
        <translation>das Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>START lies at or past the end of track %1, which is %2 long</source>
        <extracomment>%1 is a track&apos;s number, %2 its length as minutes:seconds:frames</extracomment>
        <translation>START liegt am oder hinter dem Ende von Titel %1, der %2 lang ist</translation>
    </message>
    <message>
        <source>the file ends in the middle of a statement</source>
        <translation>die Datei endet mitten in einer Anweisung</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place</source>
        <translation>„%1“ steht an falscher Stelle</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes</source>
        <extracomment>%1 is a keyword of the table of contents (CATALOG, ISRC, FILE, ...)</extracomment>
        <translation>%1 braucht eine Zeichenkette in Anführungszeichen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>„%1“ ist eine zu große Zahl</translation>
    </message>
    <message>
        <source>%1 needs a time (minutes:seconds:frames)</source>
        <extracomment>%1 is a keyword of the table of contents (PREGAP, INDEX)</extracomment>
        <translation>%1 braucht eine Zeit (Minuten:Sekunden:Frames)</translation>
    </message>
    <message>
        <source>%1 needs a length</source>
        <extracomment>%1 is a keyword of the table of contents (SILENCE, ZERO)</extracomment>
        <translation>%1 braucht eine Länge</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a track mode</source>
        <translation>„%1“ ist kein Modus für einen Titel</translation>
    </message>
    <message>
        <source>TRACK needs a mode (AUDIO, MODE1, ...)</source>
        <translation>TRACK braucht einen Modus (AUDIO, MODE1, ...)</translation>
    </message>
    <message>
        <source>the track&apos;s start (the end of its pregap) is given twice, first on line %1</source>
        <extracomment>%1 is the number of the line that gave it first</extracomment>
        <translation>der Beginn des Titels (das Ende seiner Vorlaufpause) ist zweimal angegeben, zuerst in Zeile %1</translation>
    </message>
    <message>
        <source>NO goes before COPY or PRE_EMPHASIS</source>
        <translation>NO steht vor COPY oder PRE_EMPHASIS</translation>
    </message>
    <message>
        <source>SILENCE is for audio tracks (a data track takes ZERO)</source>
        <translation>SILENCE ist für Audiotitel da (ein Datentitel nimmt ZERO)</translation>
    </message>
    <message>
        <source>the length of %1 is zero</source>
        <extracomment>%1 is SILENCE or ZERO</extracomment>
        <translation>die Länge von %1 ist null</translation>
    </message>
    <message>
        <source>FIFO reads from a named pipe, which the player does not do</source>
        <translation>FIFO liest aus einer benannten Pipe, was der Player nicht tut</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place in a track</source>
        <translation>„%1“ steht in einem Titel an falscher Stelle</translation>
    </message>
    <message>
        <source>track %1 has no FILE, DATAFILE, SILENCE or ZERO</source>
        <translation>Titel %1 hat kein FILE, DATAFILE, SILENCE oder ZERO</translation>
    </message>
    <message>
        <source>&apos;#&apos; needs a number of bytes after it</source>
        <translation>nach „#“ muss eine Anzahl Bytes stehen</translation>
    </message>
    <message>
        <source>%1 needs where to start in the file (0 for its beginning)</source>
        <extracomment>%1 is FILE or AUDIOFILE</extracomment>
        <translation>%1 braucht die Stelle, an der es in der Datei beginnt (0 für ihren Anfang)</translation>
    </message>
    <message>
        <source>LANGUAGE needs a number</source>
        <translation>LANGUAGE braucht eine Nummer</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes or { bytes }</source>
        <extracomment>%1 is an item of the CD-Text block (TITLE, PERFORMER, ...)</extracomment>
        <translation>%1 braucht eine Zeichenkette in Anführungszeichen oder { Bytes }</translation>
    </message>
    <message>
        <source>the file is too large for one</source>
        <translation>die Datei ist dafür zu groß</translation>
    </message>
    <message>
        <source>a string is not closed with &apos;&quot;&apos;</source>
        <translation>eine Zeichenkette ist nicht mit einem Anführungszeichen (&quot;) geschlossen</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text</source>
        <translation>die Datei enthält ein Byte, das kein Text ist</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Skin wählen</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>RemoveSkin</source>
        <translation>Skin entfernen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>FFwd</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>PrTrack</source>
        <translation>Vorh. Titel</translation>
    </message>
    <message>
        <source>Nxttrack</source>
        <translation>Nächst. Titel</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the volume is not stored: %1</source>
        <extracomment>%1 is why the volume could not be written to the settings</extracomment>
        <translation>die Lautstärke wird nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Stop CD on exit</source>
        <translation>Stopp bei Ende</translation>
    </message>
    <message>
        <source>Auto Play after loading</source>
        <translation>Beim Einlegen abspielen</translation>
    </message>
    <message>
        <source>Show track info on the taskbar</source>
        <translation>Titel in der Taskleiste zeigen</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Show Tool Tips</source>
        <translation>Kurzinfos anzeigen</translation>
    </message>
    <message>
        <source>Seconds on rew/ffwd</source>
        <translation>Sekunden pro Spulschritt</translation>
    </message>
    <message>
        <source>Select sound source for volume setting (try it if the volume trackbar doesn&apos;t work)</source>
        <translation>Tonquelle für die Lautstärke (falls der Lautstärkeregler nicht wirkt)</translation>
    </message>
    <message>
        <source>Default Skin &amp;&amp; Color</source>
        <translation>Standardoptik</translation>
    </message>
    <message>
        <source>(Requires restarting)</source>
        <translation>(Erfordert Neustart)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Tonquelle</translation>
    </message>
    <message>
        <source>Requires restarting</source>
        <translation>Erfordert einen Neustart</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <translation>%1 (Pfeile)</translation>
    </message>
</context>
<context>
    <name>OutsideName</name>
    <message>
        <source>its path goes round a loop of symbolic links</source>
        <translation>sein Pfad führt im Kreis durch symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>its name is too long for the system</source>
        <translation>sein Name ist zu lang für das System</translation>
    </message>
    <message>
        <source>a folder on its path may not be read (permission denied)</source>
        <translation>ein Ordner auf seinem Pfad darf nicht gelesen werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>es ist keine Datei angegeben</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>der Name enthält ein NUL-Byte, das kein Dateiname enthalten kann</translation>
    </message>
    <message>
        <source>the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the name&apos;s length in bytes, %2 the most the system allows</extracomment>
        <translation>der Name ist %1 Byte lang, länger als das System erlaubt (%2)</translation>
    </message>
    <message>
        <source>a part of the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the length in bytes of one folder&apos;s or the file&apos;s name in the path, %2 the most the system allows</extracomment>
        <translation>ein Teil des Namens ist %1 Byte lang, länger als das System erlaubt (%2)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Die Bitmap-Grafik ist ungültig</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Die Symbolgrafik ist ungültig</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Die Metadatei ist ungültig</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the picture&apos;s file name, without its dot (jpg)</extracomment>
        <translation>Unbekannte Dateiendung für Bilder (.%1)</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s file name</extracomment>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>PlayerHandover</name>
    <message>
        <source>a name handed to the running player must be an absolute file:// URL</source>
        <translation>ein Name, der dem laufenden Player übergeben wird, muss eine absolute file://-URL sein</translation>
    </message>
    <message>
        <source>only files on this machine open</source>
        <translation>nur Dateien auf diesem Rechner lassen sich öffnen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Die Daten für „%1“ konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the section of the settings file</extracomment>
        <translation>Der Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Die Daten für „%1“ konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Musik wird abgespielt</translation>
    </message>
    <message>
        <source>the desktop offers no way to keep the machine from suspending while it plays</source>
        <translation>die Arbeitsumgebung bietet keine Möglichkeit, den Ruhezustand während der Wiedergabe zu verhindern</translation>
    </message>
</context>
<context>
    <name>TitleLookup</name>
    <message>
        <source>the answer is larger than %1 MB, the most that is read</source>
        <extracomment>%1 is a number of megabytes</extracomment>
        <translation>die Antwort ist größer als %1 MB; mehr wird nicht gelesen</translation>
    </message>
    <message>
        <source>disc ID lookup</source>
        <translation>Suche nach der Disc-ID</translation>
    </message>
    <message>
        <source>table of contents lookup</source>
        <translation>Suche nach dem Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <extracomment>%1 is the time limit in milliseconds</extracomment>
        <translation>keine Antwort innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>der Server antwortete mit HTTP %1</translation>
    </message>
    <message>
        <source>the answer was cut short (%1 of %2 bytes came)</source>
        <extracomment>%1 is the number of bytes that came, %2 the number the server announced</extracomment>
        <translation>die Antwort brach ab (%1 von %2 Bytes kamen an)</translation>
    </message>
    <message>
        <source>redirected to an address that is not http or https</source>
        <translation>an eine Adresse umgeleitet, die nicht http oder https ist</translation>
    </message>
    <message>
        <source>redirected from https to plain http</source>
        <translation>von https auf einfaches http umgeleitet</translation>
    </message>
    <message>
        <source>redirected more than %1 times, perhaps in a loop</source>
        <extracomment>%1 is the most redirects that are followed (5)</extracomment>
        <translation>mehr als %1-mal umgeleitet, vielleicht im Kreis</translation>
    </message>
    <message>
        <source>the server is busy and its Retry-After cannot be read</source>
        <extracomment>Retry-After is the name of an HTTP header</extracomment>
        <translation>der Server ist ausgelastet, und sein Retry-After ist nicht lesbar</translation>
    </message>
    <message>
        <source>the server is busy for %1 s, longer than a minute</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>der Server ist für %1 s ausgelastet, länger als eine Minute</translation>
    </message>
    <message>
        <source>not a JPEG or PNG picture of at most %1 x %1 pixels</source>
        <extracomment>%1 is the most pixels a cover may have on each side</extracomment>
        <translation>kein JPEG- oder PNG-Bild mit höchstens %1 x %1 Pixeln</translation>
    </message>
    <message>
        <source>the picture cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>das Bild lässt sich nicht in %1 schreiben</translation>
    </message>
    <message>
        <source>the answer cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>die Antwort lässt sich nicht in %1 schreiben</translation>
    </message>
    <message>
        <source>that the disc is unknown cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>dass die CD unbekannt ist, lässt sich nicht in %1 schreiben</translation>
    </message>
    <message>
        <source>the answer is not the service&apos;s JSON</source>
        <translation>die Antwort ist nicht das JSON des Dienstes</translation>
    </message>
    <message>
        <source>titles of disc %1: %2: %3</source>
        <extracomment>%1 is the disc&apos;s MusicBrainz ID, %2 the step that failed (such as &quot;disc ID lookup&quot;), %3 what happened</extracomment>
        <translation>Titel der CD %1: %2: %3</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no titles are looked up</source>
        <extracomment>%1 is the name of the setting, such as MusicBrainzServer</extracomment>
        <translation>die Einstellung %1 ist keine http- oder https-Adresse; es werden keine Titel gesucht</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no covers are looked up</source>
        <extracomment>%1 is the name of the setting, such as CoverArtServer</extracomment>
        <translation>die Einstellung %1 ist keine http- oder https-Adresse; es werden keine Cover gesucht</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <source>Track %1</source>
        <translation>Titel %1</translation>
    </message>
</context>
</TS>
