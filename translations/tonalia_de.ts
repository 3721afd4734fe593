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
