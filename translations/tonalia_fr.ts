<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 (Build %2: %3)</source>
        <translation>%1 (build %2 : %3)</translation>
    </message>
    <message>
        <source>%1 (Build %2)</source>
        <translation>%1 (build %2)</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>Version %1 Beta </source>
        <translation>Version %1 bêta </translation>
    </message>
    <message>
        <source>OS</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Total memory</source>
        <translation>Mémoire totale</translation>
    </message>
    <message>
        <source>Program information</source>
        <translation>Informations sur le programme</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nom du produit</translation>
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
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Total physical memory</source>
        <translation>Mémoire physique totale</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tonalia</source>
        <translation>À propos de Tonalia</translation>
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
        <translation>Utilisation : tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]
Un petit lecteur de CD audio et de fichiers multimédias.

  --drive PATH   lire le CD du lecteur PATH (par exemple /dev/sr0) ou l&apos;image
                 disque PATH (.cue, .toc, .nrg ou .iso) ; sans cette option, le
                 premier lecteur de CD, ou le disque de démonstration si la
                 machine n&apos;en a pas
  FILE           une image disque ou un lecteur (comme --drive), une URL cdda:// ou
                 file://, ou un fichier multimédia à lire en mode fichier
  --no-lookup    ne pas chercher sur MusicBrainz les titres d&apos;un disque sans
                 CD-Text (ce qui envoie l&apos;identifiant du disque au serveur)
  --new-instance lancer un lecteur à part même si un autre est déjà lancé
  --help         afficher cette aide et quitter
  --version      afficher la version et quitter

Les options de la boîte à outils sont aussi acceptées :
-platform NAME, -style NAME, -stylesheet FILE, -display DISPLAY,
-geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,
-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH,
-plugin NAME, -session ID, -reverse, -widgetcount.
</translation>
    </message>
    <message>
        <source>option &apos;--drive&apos; needs a path</source>
        <translation>l&apos;option « --drive » demande un chemin</translation>
    </message>
    <message>
        <source>Try &apos;tonalia --help&apos; for more information.</source>
        <translation>Essayez « tonalia --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file, drive or URL as it was named on the command line, %2 why it cannot be opened</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is a file named on the command line</extracomment>
        <translation>%1 : fichier introuvable</translation>
    </message>
    <message>
        <source>%1: %2, not a CD drive, a disc image or a media file</source>
        <extracomment>%1 is a name given on the command line, %2 what it is (&quot;a folder&quot;, &quot;a named pipe&quot;, &quot;a device&quot;, &quot;a socket&quot;)</extracomment>
        <translation>%1 : %2, ni un lecteur de CD, ni une image disque, ni un fichier multimédia</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as it was typed, such as --volume</extracomment>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; and %2 more are left out</source>
        <extracomment>%1 is the first name left out, %2 how many more are (at least one)</extracomment>
        <translation>un seul disque ou fichier se lit à la fois ; « %1 » est laissé de côté (et %2 de plus)</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; is left out</source>
        <extracomment>%1 is the one name left out</extracomment>
        <translation>un seul disque ou fichier se lit à la fois ; « %1 » est laissé de côté</translation>
    </message>
    <message>
        <source>the player already running does not answer; it opens what it was given once it does (tonalia --new-instance starts a player of its own)</source>
        <translation>le lecteur déjà lancé ne répond pas ; il ouvrira ce qui lui a été transmis dès qu&apos;il répondra (tonalia --new-instance lance un lecteur à part)</translation>
    </message>
</context>
<context>
    <name>DisplayTexts</name>
    <message>
        <source>Select a skin</source>
        <translation>Choisir un habillage</translation>
    </message>
    <message>
        <source>Suported Skins</source>
        <translation>Habillages pris en charge</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>Aucun disque</translation>
    </message>
    <message>
        <source>Data Disk</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>Loading... </source>
        <translation>Chargement... </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Track: </source>
        <translation>Piste : </translation>
    </message>
    <message>
        <source>Drive in use</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>File Mode</source>
        <translation>Mode fichier</translation>
    </message>
    <message>
        <source>Total Play : %1</source>
        <translation>Durée : %1</translation>
    </message>
    <message>
        <source>Track [%1] %2   %3%</source>
        <translation>Piste [%1] %2   %3 %</translation>
    </message>
    <message>
        <source>Supported media files </source>
        <translation>Fichiers multimédias pris en charge </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Fichiers Wave (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid; *.rmi)</source>
        <translation>Fichiers MIDI (*.mid; *.rmi)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>The CD drive is still in use by another program; open the file again once it is free</source>
        <translation>Le lecteur de CD est encore utilisé par un autre programme ; rouvrez le fichier dès qu&apos;il sera libre</translation>
    </message>
    <message numerus="yes">
        <source>%n Tracks</source>
        <translation>
            <numerusform>%n piste</numerusform>
            <numerusform>%n pistes</numerusform>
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
        <translation>seuls les fichiers de cette machine et les lecteurs de CD s&apos;ouvrent, pas les adresses %1://</translation>
    </message>
    <message>
        <source>not a URL that can be read</source>
        <translation>URL illisible</translation>
    </message>
    <message>
        <source>names a file on another machine (%1); only files on this one open</source>
        <extracomment>%1 is the name of the other machine</extracomment>
        <translation>désigne un fichier sur une autre machine (%1) ; seuls ceux de cette machine s&apos;ouvrent</translation>
    </message>
    <message>
        <source>names no file</source>
        <translation>ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>names no drive</source>
        <translation>ne désigne aucun lecteur</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select track</source>
        <translation>Choisir la piste</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Click to change mode</source>
        <translation>Cliquer pour changer d&apos;affichage</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation>Changer de mode</translation>
    </message>
    <message>
        <source>Click to change position</source>
        <translation>Cliquer pour changer de position</translation>
    </message>
    <message>
        <source>Drag slider to change volume</source>
        <translation>Faire glisser pour régler le volume</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>no disc</source>
        <translation>aucun disque</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Habillage</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Track information</source>
        <translation>Informations sur la piste</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>Nombre de pistes</translation>
    </message>
    <message>
        <source>Total play time</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>Status lamp</source>
        <translation>Voyant d&apos;état</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
</context>
<context>
    <name>MediaDevice</name>
    <message>
        <source>There is no disc in the drive</source>
        <translation>Il n&apos;y a pas de disque dans le lecteur</translation>
    </message>
    <message>
        <source>The specified track does not exist</source>
        <translation>La piste indiquée n&apos;existe pas</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command</source>
        <translation>Le paramètre indiqué est hors limites pour cette commande</translation>
    </message>
    <message>
        <source>The sound output failed</source>
        <translation>La sortie audio a échoué</translation>
    </message>
    <message>
        <source>there is no CD drive</source>
        <translation>il n&apos;y a pas de lecteur de CD</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>the drive is in use by another program</source>
        <translation>le lecteur est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>cannot open the drive: %1</source>
        <translation>impossible d&apos;ouvrir le lecteur : %1</translation>
    </message>
    <message>
        <source>the drive did not open its tray: %1</source>
        <translation>le lecteur n&apos;a pas ouvert son tiroir : %1</translation>
    </message>
    <message>
        <source>the drive did not close its tray: %1</source>
        <translation>le lecteur n&apos;a pas fermé son tiroir : %1</translation>
    </message>
    <message>
        <source>cannot read the drive</source>
        <translation>impossible de lire le lecteur</translation>
    </message>
    <message>
        <source>no disc in the drive</source>
        <translation>pas de disque dans le lecteur</translation>
    </message>
    <message>
        <source>cannot read the disc: %1</source>
        <translation>impossible de lire le disque : %1</translation>
    </message>
    <message>
        <source>The device is not paused</source>
        <translation>Le périphérique n&apos;est pas en pause</translation>
    </message>
    <message>
        <source>The device could not start playing</source>
        <translation>Le périphérique n&apos;a pas pu démarrer la lecture</translation>
    </message>
    <message>
        <source>The file cannot be positioned</source>
        <translation>Impossible de se déplacer dans ce fichier</translation>
    </message>
    <message>
        <source>The MCI device the system is using does not support the specified command</source>
        <translation>Le périphérique utilisé par le système ne prend pas en charge cette commande</translation>
    </message>
    <message>
        <source>The file did not open within the time allowed</source>
        <translation>Le fichier ne s&apos;est pas ouvert dans le délai imparti</translation>
    </message>
    <message>
        <source>Cannot open %1: not a disc this player plays</source>
        <translation>Impossible d&apos;ouvrir %1 : ce n&apos;est pas un disque que ce lecteur sait lire</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Aucun périphérique ouvert</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Code d&apos;erreur inconnu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing: there is no file of that name</source>
        <translation>« %1 » est introuvable : aucun fichier ne porte ce nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a media file that can be played</source>
        <translation>« %1 » n&apos;est pas un fichier multimédia lisible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file, not a media file that can be played</source>
        <translation>« %1 » n&apos;est pas un fichier, ni donc un fichier multimédia lisible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a named pipe, not a media file that can be played</source>
        <translation>« %1 » est un tube nommé, pas un fichier multimédia lisible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a media file that can be played</source>
        <translation>« %1 » est un dossier, pas un fichier multimédia lisible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a socket, not a media file that can be played</source>
        <translation>« %1 » est un socket, pas un fichier multimédia lisible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device, not a media file that can be played</source>
        <translation>« %1 » est un périphérique, pas un fichier multimédia lisible</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>There is no audio track to play from here</source>
        <translation>Il n&apos;y a pas de piste audio à lire à partir d&apos;ici</translation>
    </message>
    <message>
        <source>The device is not playing</source>
        <translation>Le périphérique n&apos;est pas en lecture</translation>
    </message>
    <message>
        <source>The disc cannot be read on track %1 from %2 to %3; that stretch plays as silence</source>
        <extracomment>%1 is the track&apos;s number, %2 and %3 the times in it (minutes:seconds) where the stretch begins and ends</extracomment>
        <translation>Le disque est illisible sur la piste %1 de %2 à %3 ; ce passage est lu comme du silence</translation>
    </message>
    <message>
        <source>cannot link the CD sound pipeline</source>
        <translation>impossible de relier la chaîne audio GStreamer du CD</translation>
    </message>
    <message>
        <source>the device failed</source>
        <translation>le périphérique a échoué</translation>
    </message>
    <message>
        <source>cannot read the disc</source>
        <translation>impossible de lire le disque</translation>
    </message>
    <message>
        <source>not a CD drive or a disc image (.cue, .toc, .nrg, .iso)</source>
        <translation>ce n&apos;est ni un lecteur de CD ni une image de disque (.cue, .toc, .nrg, .iso)</translation>
    </message>
    <message>
        <source>not a CD drive</source>
        <translation>ce n&apos;est pas un lecteur de CD</translation>
    </message>
    <message>
        <source>GStreamer&apos;s playbin element is not installed</source>
        <translation>L&apos;élément playbin de GStreamer n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>%1 Missing: %2. Most decoders come with the packages gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <extracomment>%1 is GStreamer&apos;s own error text (a sentence), %2 the missing plugins&apos; descriptions, separated by commas</extracomment>
        <translation>%1 Manquant : %2. La plupart des décodeurs se trouvent dans les paquets gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly et gstreamer1.0-libav.</translation>
    </message>
    <message>
        <source>it holds no tracks</source>
        <translation>aucune piste n&apos;y figure</translation>
    </message>
    <message>
        <source>it is longer than the player can count (about 596 hours)</source>
        <translation>sa durée dépasse ce que le lecteur peut compter (environ 596 heures)</translation>
    </message>
    <message>
        <source>track %1 ends before it starts (is the data file cut short?)</source>
        <translation>la piste %1 se termine avant de commencer (le fichier de données est-il tronqué ?)</translation>
    </message>
    <message>
        <source>the cue sheet</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.flac&apos; named by the cue sheet is missing&quot;</extracomment>
        <translation>le fichier cue</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>la piste %1 n&apos;a pas d&apos;INDEX 01</translation>
    </message>
    <message>
        <source>%1 comes before any TRACK line</source>
        <extracomment>%1 is a keyword of the cue sheet (INDEX, PREGAP, POSTGAP)</extracomment>
        <translation>%1 apparaît avant toute ligne TRACK</translation>
    </message>
    <message>
        <source>FILE needs a file name and a type (BINARY, WAVE, ...)</source>
        <translation>FILE demande un nom de fichier et un type (BINARY, WAVE, ...)</translation>
    </message>
    <message>
        <source>the FILE line has a word after the type %1: &apos;%2&apos;</source>
        <extracomment>%1 is the file&apos;s type word (BINARY, WAVE, ...), %2 the word after it</extracomment>
        <translation>la ligne FILE a un mot après le type %1 : « %2 »</translation>
    </message>
    <message>
        <source>a file name holds a &apos;&quot;&apos;</source>
        <translation>un nom de fichier contient un guillemet (&quot;)</translation>
    </message>
    <message>
        <source>TRACK needs a number and a mode (AUDIO, MODE1/2352, ...)</source>
        <translation>TRACK demande un numéro et un mode (AUDIO, MODE1/2352, ...)</translation>
    </message>
    <message>
        <source>track %1 comes before any FILE line</source>
        <translation>la piste %1 apparaît avant toute ligne FILE</translation>
    </message>
    <message>
        <source>track %1: a disc numbers its tracks from 1 to 99</source>
        <extracomment>%1 is the track&apos;s number as the sheet writes it</extracomment>
        <translation>piste %1 : un disque numérote ses pistes de 1 à 99</translation>
    </message>
    <message>
        <source>INDEX needs a number from 0 to 99 and a time</source>
        <translation>INDEX demande un numéro de 0 à 99 et un temps</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>la ligne est trop longue</translation>
    </message>
    <message>
        <source>a line starts with a quoted word, not a keyword</source>
        <translation>une ligne commence par un mot entre guillemets, pas par un mot-clé</translation>
    </message>
    <message>
        <source>%1 needs a time</source>
        <extracomment>%1 is PREGAP or POSTGAP</extracomment>
        <translation>%1 demande un temps</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cue sheet keyword</source>
        <translation>« %1 » n&apos;est pas un mot-clé de fichier cue</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>il est trop long</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>ce n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>libcue cannot read it</source>
        <translation>libcue ne peut pas le lire</translation>
    </message>
    <message>
        <source>cannot decode the audio file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the audio file&apos;s name, %2 GStreamer&apos;s reason</extracomment>
        <translation>impossible de décoder le fichier audio « %1 » : %2</translation>
    </message>
    <message>
        <source>GStreamer lacks the elements to decode audio files</source>
        <translation>il manque à GStreamer les éléments pour décoder les fichiers audio</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>il ne contient aucun son</translation>
    </message>
    <message>
        <source>the decoder did not start</source>
        <translation>le décodeur n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>the decoder stopped giving sound</source>
        <translation>le décodeur ne fournit plus de son</translation>
    </message>
    <message>
        <source>GStreamer could not decode it</source>
        <translation>GStreamer n&apos;a pas pu le décoder</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>le fichier audio « %1 » indiqué par %2 est introuvable</translation>
    </message>
    <message>
        <source>cannot read the audio file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>impossible de lire le fichier audio « %1 » indiqué par %2 : %3</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>le fichier audio « %1 » indiqué par %2 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>cannot tell the length of the audio file &apos;%1&apos;</source>
        <translation>impossible de connaître la durée du fichier audio « %1 »</translation>
    </message>
    <message>
        <source>cannot seek in the audio file &apos;%1&apos;</source>
        <translation>impossible de se positionner dans le fichier audio « %1 »</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; ends before the sectors played</source>
        <translation>le fichier audio « %1 » se termine avant les secteurs lus</translation>
    </message>
    <message>
        <source>track %1 starts where track %2 does</source>
        <extracomment>%1 is a track&apos;s number, %2 the number of the track before it</extracomment>
        <translation>la piste %1 commence au même endroit que la piste %2</translation>
    </message>
    <message>
        <source>the cue sheet&apos;s indexes run backwards at track %1</source>
        <translation>les index du fichier cue reculent à la piste %1</translation>
    </message>
    <message>
        <source>the sector is not on the disc</source>
        <translation>le secteur n&apos;est pas sur le disque</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated), %2 why</extracomment>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>not a valid cue sheet: %1</source>
        <translation>fichier cue non valide : %1</translation>
    </message>
    <message>
        <source>not a valid table of contents: %1</source>
        <translation>table des matières non valide : %1</translation>
    </message>
    <message>
        <source>the disc image is damaged: %1</source>
        <translation>l&apos;image disque est endommagée : %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the cue sheet or table of contents, %2 what is wrong on it</extracomment>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a negative time</source>
        <translation>« %1 » est un temps négatif</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time (minutes:seconds:frames)</source>
        <translation>« %1 » n&apos;est pas un temps (minutes:secondes:trames)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: seconds run from 0 to 59</source>
        <translation>« %1 » n&apos;est pas un temps : les secondes vont de 0 à 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: frames run from 0 to 74 (75 to a second)</source>
        <translation>« %1 » n&apos;est pas un temps : les trames vont de 0 à 74 (75 par seconde)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where in the sheet (as &quot;track 2 in &apos;a.bin&apos;&quot;), %2 what is wrong there</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>%1 is a track&apos;s number</extracomment>
        <translation>piste %1</translation>
    </message>
    <message>
        <source>track %1 in &apos;%2&apos;</source>
        <extracomment>%1 is a track&apos;s number, %2 the name of the file its times count in</extracomment>
        <translation>piste %1 dans « %2 »</translation>
    </message>
    <message>
        <source>track %1 lies past the end of its file &apos;%2&apos;, which holds %3</source>
        <extracomment>%1 is a track&apos;s number, %2 a file&apos;s name, %3 its length as minutes:seconds:frames</extracomment>
        <translation>la piste %1 se situe après la fin de son fichier « %2 », qui contient %3</translation>
    </message>
    <message>
        <source>the disc is longer than the player can count (about 596 hours)</source>
        <translation>le disque dure plus que ce que le lecteur peut compter (environ 596 heures)</translation>
    </message>
    <message>
        <source>it holds more than 99 tracks</source>
        <translation>plus de 99 pistes y figurent</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>a folder on its path or the file itself may not be read (permission denied)</source>
        <translation>un dossier du chemin ou le fichier lui-même n&apos;est pas lisible (permission refusée)</translation>
    </message>
    <message>
        <source>cannot read the disc image</source>
        <translation>impossible de lire l&apos;image disque</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>the disc image is in use by another player</source>
        <translation>l&apos;image disque est utilisée par un autre lecteur</translation>
    </message>
    <message>
        <source>the disc image is not loaded</source>
        <translation>l&apos;image disque n&apos;est pas chargée</translation>
    </message>
    <message>
        <source>cannot read the disc image: %1</source>
        <extracomment>%1 is libcdio&apos;s reason</extracomment>
        <translation>impossible de lire l&apos;image disque : %1</translation>
    </message>
    <message>
        <source>a .bin image is played through its cue sheet, and &apos;%1&apos; is missing</source>
        <extracomment>%1 is the name of the cue sheet looked for beside the .bin</extracomment>
        <translation>une image .bin se lit par son fichier cue, et « %1 » est introuvable</translation>
    </message>
    <message>
        <source>not a valid ISO 9660 image</source>
        <translation>image ISO 9660 non valide</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>le fichier de données « %1 » indiqué par %2 est introuvable</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>impossible de lire le fichier de données « %1 » indiqué par %2 : %3</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>le fichier de données « %1 » indiqué par %2 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the data file&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>impossible de lire le fichier de données « %1 » : %2</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; ends before the sectors played</source>
        <translation>le fichier de données « %1 » se termine avant les secteurs lus</translation>
    </message>
    <message>
        <source>the table of contents</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.wav&apos; named by the table of contents is missing&quot;</extracomment>
        <translation>la table des matières</translation>
    </message>
    <message>
        <source>START lies at or past the end of track %1, which is %2 long</source>
        <extracomment>%1 is a track&apos;s number, %2 its length as minutes:seconds:frames</extracomment>
        <translation>START se situe à la fin de la piste %1 ou au-delà, alors qu&apos;elle dure %2</translation>
    </message>
    <message>
        <source>the file ends in the middle of a statement</source>
        <translation>le fichier se termine au milieu d&apos;une instruction</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place</source>
        <translation>« %1 » n&apos;est pas à sa place</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes</source>
        <extracomment>%1 is a keyword of the table of contents (CATALOG, ISRC, FILE, ...)</extracomment>
        <translation>%1 demande une chaîne entre guillemets</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>« %1 » est un nombre trop grand</translation>
    </message>
    <message>
        <source>%1 needs a time (minutes:seconds:frames)</source>
        <extracomment>%1 is a keyword of the table of contents (PREGAP, INDEX)</extracomment>
        <translation>%1 demande un temps (minutes:secondes:trames)</translation>
    </message>
    <message>
        <source>%1 needs a length</source>
        <extracomment>%1 is a keyword of the table of contents (SILENCE, ZERO)</extracomment>
        <translation>%1 demande une durée</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a track mode</source>
        <translation>« %1 » n&apos;est pas un mode de piste</translation>
    </message>
    <message>
        <source>TRACK needs a mode (AUDIO, MODE1, ...)</source>
        <translation>TRACK demande un mode (AUDIO, MODE1, ...)</translation>
    </message>
    <message>
        <source>the track&apos;s start (the end of its pregap) is given twice, first on line %1</source>
        <extracomment>%1 is the number of the line that gave it first</extracomment>
        <translation>le début de la piste (la fin de sa pause initiale) est donné deux fois, d&apos;abord à la ligne %1</translation>
    </message>
    <message>
        <source>NO goes before COPY or PRE_EMPHASIS</source>
        <translation>NO se place avant COPY ou PRE_EMPHASIS</translation>
    </message>
    <message>
        <source>SILENCE is for audio tracks (a data track takes ZERO)</source>
        <translation>SILENCE sert aux pistes audio (une piste de données prend ZERO)</translation>
    </message>
    <message>
        <source>the length of %1 is zero</source>
        <extracomment>%1 is SILENCE or ZERO</extracomment>
        <translation>la durée de %1 est nulle</translation>
    </message>
    <message>
        <source>FIFO reads from a named pipe, which the player does not do</source>
        <translation>FIFO lit depuis un tube nommé, ce que le lecteur ne fait pas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place in a track</source>
        <translation>« %1 » n&apos;est pas à sa place dans une piste</translation>
    </message>
    <message>
        <source>track %1 has no FILE, DATAFILE, SILENCE or ZERO</source>
        <translation>la piste %1 n&apos;a ni FILE, ni DATAFILE, ni SILENCE, ni ZERO</translation>
    </message>
    <message>
        <source>&apos;#&apos; needs a number of bytes after it</source>
        <translation>« # » doit être suivi d&apos;un nombre d&apos;octets</translation>
    </message>
    <message>
        <source>%1 needs where to start in the file (0 for its beginning)</source>
        <extracomment>%1 is FILE or AUDIOFILE</extracomment>
        <translation>%1 demande où commencer dans le fichier (0 pour son début)</translation>
    </message>
    <message>
        <source>LANGUAGE needs a number</source>
        <translation>LANGUAGE demande un numéro</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes or { bytes }</source>
        <extracomment>%1 is an item of the CD-Text block (TITLE, PERFORMER, ...)</extracomment>
        <translation>%1 demande une chaîne entre guillemets ou { octets }</translation>
    </message>
    <message>
        <source>the file is too large for one</source>
        <translation>le fichier est trop gros pour en être une</translation>
    </message>
    <message>
        <source>a string is not closed with &apos;&quot;&apos;</source>
        <translation>une chaîne n&apos;est pas fermée par un guillemet (&quot;)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text</source>
        <translation>le fichier contient un octet qui n&apos;est pas du texte</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Choisir l&apos;habillage</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>RemoveSkin</source>
        <translation>Retirer l&apos;habillage</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>FFwd</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>PrTrack</source>
        <translation>Piste préc.</translation>
    </message>
    <message>
        <source>Nxttrack</source>
        <translation>Piste suiv.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the volume is not stored: %1</source>
        <extracomment>%1 is why the volume could not be written to the settings</extracomment>
        <translation>le volume n&apos;est pas enregistré : %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Stop CD on exit</source>
        <translation>Arrêt à la sortie</translation>
    </message>
    <message>
        <source>Auto Play after loading</source>
        <translation>Lecture au chargement</translation>
    </message>
    <message>
        <source>Show track info on the taskbar</source>
        <translation>Piste dans la barre des tâches</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Show Tool Tips</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <source>Seconds on rew/ffwd</source>
        <translation>Secondes par saut</translation>
    </message>
    <message>
        <source>Select sound source for volume setting (try it if the volume trackbar doesn&apos;t work)</source>
        <translation>Source sonore du volume (à essayer si le réglage du volume ne marche pas)</translation>
    </message>
    <message>
        <source>Default Skin &amp;&amp; Color</source>
        <translation>Aspect par défaut</translation>
    </message>
    <message>
        <source>(Requires restarting)</source>
        <translation>(Redémarrage requis)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Source sonore</translation>
    </message>
    <message>
        <source>Requires restarting</source>
        <translation>Redémarrage requis</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <translation>%1 (flèches)</translation>
    </message>
</context>
<context>
    <name>OutsideName</name>
    <message>
        <source>its path goes round a loop of symbolic links</source>
        <translation>son chemin tourne en rond dans une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>its name is too long for the system</source>
        <translation>son nom est trop long pour le système</translation>
    </message>
    <message>
        <source>a folder on its path may not be read (permission denied)</source>
        <translation>un dossier de son chemin ne peut pas être lu (permission refusée)</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>aucun fichier n&apos;est indiqué</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>le nom contient un octet NUL, ce qu&apos;aucun nom de fichier ne peut contenir</translation>
    </message>
    <message>
        <source>the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the name&apos;s length in bytes, %2 the most the system allows</extracomment>
        <translation>le nom fait %1 octets, plus que ce que le système permet (%2)</translation>
    </message>
    <message>
        <source>a part of the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the length in bytes of one folder&apos;s or the file&apos;s name in the path, %2 the most the system allows</extracomment>
        <translation>une partie du nom fait %1 octets, plus que ce que le système permet (%2)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>pas un fichier</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;image bitmap n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>L&apos;image d&apos;icône n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Le métafichier n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the picture&apos;s file name, without its dot (jpg)</extracomment>
        <translation>Extension de fichier image inconnue (.%1)</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s file name</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
</context>
<context>
    <name>PlayerHandover</name>
    <message>
        <source>a name handed to the running player must be an absolute file:// URL</source>
        <translation>un nom transmis au lecteur lancé doit être une URL file:// absolue</translation>
    </message>
    <message>
        <source>only files on this machine open</source>
        <translation>seuls les fichiers de cette machine s&apos;ouvrent</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Impossible de lire les données de « %1 »</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Type de données non valide pour « %1 »</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the section of the settings file</extracomment>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Impossible d&apos;enregistrer les données de « %1 »</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Lecture de musique en cours</translation>
    </message>
    <message>
        <source>the desktop offers no way to keep the machine from suspending while it plays</source>
        <translation>le bureau n&apos;offre aucun moyen d&apos;empêcher la mise en veille de la machine pendant la lecture</translation>
    </message>
</context>
<context>
    <name>TitleLookup</name>
    <message>
        <source>the answer is larger than %1 MB, the most that is read</source>
        <extracomment>%1 is a number of megabytes</extracomment>
        <translation>la réponse dépasse %1 Mo, la taille maximale lue</translation>
    </message>
    <message>
        <source>disc ID lookup</source>
        <translation>recherche par identifiant de disque</translation>
    </message>
    <message>
        <source>table of contents lookup</source>
        <translation>recherche par table des matières</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>pochette</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <extracomment>%1 is the time limit in milliseconds</extracomment>
        <translation>aucune réponse en %1 ms</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>le serveur a répondu HTTP %1</translation>
    </message>
    <message>
        <source>the answer was cut short (%1 of %2 bytes came)</source>
        <extracomment>%1 is the number of bytes that came, %2 the number the server announced</extracomment>
        <translation>la réponse a été interrompue (%1 octets reçus sur %2)</translation>
    </message>
    <message>
        <source>redirected to an address that is not http or https</source>
        <translation>redirigé vers une adresse qui n&apos;est ni http ni https</translation>
    </message>
    <message>
        <source>redirected from https to plain http</source>
        <translation>redirigé de https vers du simple http</translation>
    </message>
    <message>
        <source>redirected more than %1 times, perhaps in a loop</source>
        <extracomment>%1 is the most redirects that are followed (5)</extracomment>
        <translation>redirigé plus de %1 fois, peut-être en boucle</translation>
    </message>
    <message>
        <source>the server is busy and its Retry-After cannot be read</source>
        <extracomment>Retry-After is the name of an HTTP header</extracomment>
        <translation>le serveur est occupé et son en-tête Retry-After est illisible</translation>
    </message>
    <message>
        <source>the server is busy for %1 s, longer than a minute</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>le serveur est occupé pendant %1 s, plus d&apos;une minute</translation>
    </message>
    <message>
        <source>not a JPEG or PNG picture of at most %1 x %1 pixels</source>
        <extracomment>%1 is the most pixels a cover may have on each side</extracomment>
        <translation>pas une image JPEG ou PNG d&apos;au plus %1 x %1 pixels</translation>
    </message>
    <message>
        <source>the picture cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>impossible d&apos;écrire l&apos;image dans %1</translation>
    </message>
    <message>
        <source>the answer cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>impossible d&apos;écrire la réponse dans %1</translation>
    </message>
    <message>
        <source>that the disc is unknown cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>impossible de noter dans %1 que le disque est inconnu</translation>
    </message>
    <message>
        <source>the answer is not the service&apos;s JSON</source>
        <translation>la réponse n&apos;est pas le JSON du service</translation>
    </message>
    <message>
        <source>titles of disc %1: %2: %3</source>
        <extracomment>%1 is the disc&apos;s MusicBrainz ID, %2 the step that failed (such as &quot;disc ID lookup&quot;), %3 what happened</extracomment>
        <translation>titres du disque %1 : %2 : %3</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no titles are looked up</source>
        <extracomment>%1 is the name of the setting, such as MusicBrainzServer</extracomment>
        <translation>le paramètre %1 n&apos;est pas une adresse http ou https ; aucun titre n&apos;est recherché</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no covers are looked up</source>
        <extracomment>%1 is the name of the setting, such as CoverArtServer</extracomment>
        <translation>le paramètre %1 n&apos;est pas une adresse http ou https ; aucune pochette n&apos;est recherchée</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
</context>
</TS>
