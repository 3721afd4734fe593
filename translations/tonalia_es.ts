<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 (Build %2: %3)</source>
        <translation>%1 (compilación %2: %3)</translation>
    </message>
    <message>
        <source>%1 (Build %2)</source>
        <translation>%1 (compilación %2)</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Version %1 Beta </source>
        <translation>Versión %1 beta </translation>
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
        <translation>Memoria total</translation>
    </message>
    <message>
        <source>Program information</source>
        <translation>Información del programa</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Total physical memory</source>
        <translation>Memoria física total</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Tonalia</source>
        <translation>Acerca de Tonalia</translation>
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
Un pequeño reproductor de CD de audio y archivos multimedia.

  --drive PATH   reproducir el CD de la unidad PATH (como /dev/sr0) o la imagen de
                 disco PATH (.cue, .toc, .nrg o .iso); sin esta opción, la primera
                 unidad de CD, o el disco de demostración si el equipo no tiene
                 ninguna
  FILE           una imagen de disco o una unidad (como --drive), una URL cdda://
                 o file://, o un archivo multimedia para reproducir en modo archivo
  --no-lookup    no buscar en MusicBrainz los títulos de un disco sin CD-Text
                 (lo que envía el identificador del disco al servidor)
  --new-instance iniciar un reproductor propio aunque ya haya uno en marcha
  --help         mostrar esta ayuda y salir
  --version      mostrar la versión y salir

También se aceptan las opciones del toolkit:
-platform NAME, -style NAME, -stylesheet FILE, -display DISPLAY,
-geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,
-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH,
-plugin NAME, -session ID, -reverse, -widgetcount.
</translation>
    </message>
    <message>
        <source>option &apos;--drive&apos; needs a path</source>
        <translation>la opción «--drive» necesita una ruta</translation>
    </message>
    <message>
        <source>Try &apos;tonalia --help&apos; for more information.</source>
        <translation>Pruebe «tonalia --help» para más información.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file, drive or URL as it was named on the command line, %2 why it cannot be opened</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is a file named on the command line</extracomment>
        <translation>%1: no existe ese archivo</translation>
    </message>
    <message>
        <source>%1: %2, not a CD drive, a disc image or a media file</source>
        <extracomment>%1 is a name given on the command line, %2 what it is (&quot;a folder&quot;, &quot;a named pipe&quot;, &quot;a device&quot;, &quot;a socket&quot;)</extracomment>
        <translation>%1: %2, no una unidad de CD, ni una imagen de disco, ni un archivo multimedia</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as it was typed, such as --volume</extracomment>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; and %2 more are left out</source>
        <extracomment>%1 is the first name left out, %2 how many more are (at least one)</extracomment>
        <translation>solo se reproduce un disco o archivo a la vez; «%1» se deja fuera (y %2 más)</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; is left out</source>
        <extracomment>%1 is the one name left out</extracomment>
        <translation>solo se reproduce un disco o archivo a la vez; «%1» se deja fuera</translation>
    </message>
    <message>
        <source>the player already running does not answer; it opens what it was given once it does (tonalia --new-instance starts a player of its own)</source>
        <translation>el reproductor que ya está en marcha no responde; abrirá lo que se le ha pasado en cuanto responda (tonalia --new-instance inicia un reproductor propio)</translation>
    </message>
</context>
<context>
    <name>DisplayTexts</name>
    <message>
        <source>Select a skin</source>
        <translation>Elegir una apariencia</translation>
    </message>
    <message>
        <source>Suported Skins</source>
        <translation>Apariencias compatibles</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>Sin disco</translation>
    </message>
    <message>
        <source>Data Disk</source>
        <translation>Disco de datos</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Loading... </source>
        <translation>Cargando... </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Track: </source>
        <translation>Pista: </translation>
    </message>
    <message>
        <source>Drive in use</source>
        <translation>Unidad en uso</translation>
    </message>
    <message>
        <source>File Mode</source>
        <translation>Modo archivo</translation>
    </message>
    <message>
        <source>Total Play : %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Track [%1] %2   %3%</source>
        <translation>Pista [%1] %2   %3%</translation>
    </message>
    <message>
        <source>Supported media files </source>
        <translation>Archivos multimedia compatibles </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Archivos Wave (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid; *.rmi)</source>
        <translation>Archivos MIDI (*.mid; *.rmi)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>The CD drive is still in use by another program; open the file again once it is free</source>
        <translation>Otro programa sigue usando la unidad de CD; vuelva a abrir el archivo cuando quede libre</translation>
    </message>
    <message numerus="yes">
        <source>%n Tracks</source>
        <translation>
            <numerusform>%n pista</numerusform>
            <numerusform>%n pistas</numerusform>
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
        <translation>solo se abren archivos de este equipo y unidades de CD, no direcciones %1://</translation>
    </message>
    <message>
        <source>not a URL that can be read</source>
        <translation>no es una URL legible</translation>
    </message>
    <message>
        <source>names a file on another machine (%1); only files on this one open</source>
        <extracomment>%1 is the name of the other machine</extracomment>
        <translation>indica un archivo de otro equipo (%1); solo se abren los de este</translation>
    </message>
    <message>
        <source>names no file</source>
        <translation>no indica ningún archivo</translation>
    </message>
    <message>
        <source>names no drive</source>
        <translation>no indica ninguna unidad</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select track</source>
        <translation>Elegir pista</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avance rápido</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Click to change mode</source>
        <translation>Clic para cambiar la vista</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Minimizar ventana</translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation>Cambiar modo</translation>
    </message>
    <message>
        <source>Click to change position</source>
        <translation>Clic para cambiar la posición</translation>
    </message>
    <message>
        <source>Drag slider to change volume</source>
        <translation>Arrastre para cambiar el volumen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>no disc</source>
        <translation>sin disco</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>reproduciendo</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avance rápido</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Track information</source>
        <translation>Información de la pista</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>Número de pistas</translation>
    </message>
    <message>
        <source>Total play time</source>
        <translation>Duración total</translation>
    </message>
    <message>
        <source>Status lamp</source>
        <translation>Indicador de estado</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
</context>
<context>
    <name>MediaDevice</name>
    <message>
        <source>There is no disc in the drive</source>
        <translation>No hay ningún disco en la unidad</translation>
    </message>
    <message>
        <source>The specified track does not exist</source>
        <translation>La pista indicada no existe</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command</source>
        <translation>El parámetro indicado está fuera del intervalo de esta orden</translation>
    </message>
    <message>
        <source>The sound output failed</source>
        <translation>La salida de sonido ha fallado</translation>
    </message>
    <message>
        <source>there is no CD drive</source>
        <translation>no hay ninguna unidad de CD</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>the drive is in use by another program</source>
        <translation>otro programa está usando la unidad</translation>
    </message>
    <message>
        <source>cannot open the drive: %1</source>
        <translation>no se puede abrir la unidad: %1</translation>
    </message>
    <message>
        <source>the drive did not open its tray: %1</source>
        <translation>la unidad no abrió la bandeja: %1</translation>
    </message>
    <message>
        <source>the drive did not close its tray: %1</source>
        <translation>la unidad no cerró la bandeja: %1</translation>
    </message>
    <message>
        <source>cannot read the drive</source>
        <translation>no se puede leer la unidad</translation>
    </message>
    <message>
        <source>no disc in the drive</source>
        <translation>no hay disco en la unidad</translation>
    </message>
    <message>
        <source>cannot read the disc: %1</source>
        <translation>no se puede leer el disco: %1</translation>
    </message>
    <message>
        <source>The device is not paused</source>
        <translation>El dispositivo no está en pausa</translation>
    </message>
    <message>
        <source>The device could not start playing</source>
        <translation>El dispositivo no pudo iniciar la reproducción</translation>
    </message>
    <message>
        <source>The file cannot be positioned</source>
        <translation>No se puede cambiar la posición en este archivo</translation>
    </message>
    <message>
        <source>The MCI device the system is using does not support the specified command</source>
        <translation>El dispositivo que usa el sistema no admite esta orden</translation>
    </message>
    <message>
        <source>The file did not open within the time allowed</source>
        <translation>El archivo no se abrió en el tiempo previsto</translation>
    </message>
    <message>
        <source>Cannot open %1: not a disc this player plays</source>
        <translation>No se puede abrir %1: no es un disco que este reproductor pueda reproducir</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>No hay ningún dispositivo abierto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de error desconocido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing: there is no file of that name</source>
        <translation>«%1» no está: no hay ningún archivo con ese nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a media file that can be played</source>
        <translation>«%1» no es un archivo multimedia reproducible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file, not a media file that can be played</source>
        <translation>«%1» no es un archivo, y por tanto no es un archivo multimedia reproducible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a named pipe, not a media file that can be played</source>
        <translation>«%1» es una tubería con nombre, no un archivo multimedia reproducible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a media file that can be played</source>
        <translation>«%1» es una carpeta, no un archivo multimedia reproducible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a socket, not a media file that can be played</source>
        <translation>«%1» es un socket, no un archivo multimedia reproducible</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device, not a media file that can be played</source>
        <translation>«%1» es un dispositivo, no un archivo multimedia reproducible</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>There is no audio track to play from here</source>
        <translation>No hay ninguna pista de audio que reproducir a partir de aquí</translation>
    </message>
    <message>
        <source>The device is not playing</source>
        <translation>El dispositivo no está reproduciendo</translation>
    </message>
    <message>
        <source>The disc cannot be read on track %1 from %2 to %3; that stretch plays as silence</source>
        <extracomment>%1 is the track&apos;s number, %2 and %3 the times in it (minutes:seconds) where the stretch begins and ends</extracomment>
        <translation>El disco no se puede leer en la pista %1 de %2 a %3; ese tramo se reproduce como silencio</translation>
    </message>
    <message>
        <source>cannot link the CD sound pipeline</source>
        <translation>no se puede enlazar la cadena de sonido GStreamer del CD</translation>
    </message>
    <message>
        <source>the device failed</source>
        <translation>el dispositivo ha fallado</translation>
    </message>
    <message>
        <source>cannot read the disc</source>
        <translation>no se puede leer el disco</translation>
    </message>
    <message>
        <source>not a CD drive or a disc image (.cue, .toc, .nrg, .iso)</source>
        <translation>no es una unidad de CD ni una imagen de disco (.cue, .toc, .nrg, .iso)</translation>
    </message>
    <message>
        <source>not a CD drive</source>
        <translation>no es una unidad de CD</translation>
    </message>
    <message>
        <source>GStreamer&apos;s playbin element is not installed</source>
        <translation>El elemento playbin de GStreamer no está instalado</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>%1 Missing: %2. Most decoders come with the packages gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <extracomment>%1 is GStreamer&apos;s own error text (a sentence), %2 the missing plugins&apos; descriptions, separated by commas</extracomment>
        <translation>%1 Falta: %2. La mayoría de los decodificadores vienen en los paquetes gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly y gstreamer1.0-libav.</translation>
    </message>
    <message>
        <source>it holds no tracks</source>
        <translation>no contiene ninguna pista</translation>
    </message>
    <message>
        <source>it is longer than the player can count (about 596 hours)</source>
        <translation>dura más de lo que el reproductor puede contar (unas 596 horas)</translation>
    </message>
    <message>
        <source>track %1 ends before it starts (is the data file cut short?)</source>
        <translation>la pista %1 termina antes de empezar (¿está recortado el archivo de datos?)</translation>
    </message>
    <message>
        <source>the cue sheet</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.flac&apos; named by the cue sheet is missing&quot;</extracomment>
        <translation>la hoja cue</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>la pista %1 no tiene INDEX 01</translation>
    </message>
    <message>
        <source>%1 comes before any TRACK line</source>
        <extracomment>%1 is a keyword of the cue sheet (INDEX, PREGAP, POSTGAP)</extracomment>
        <translation>%1 aparece antes de cualquier línea TRACK</translation>
    </message>
    <message>
        <source>FILE needs a file name and a type (BINARY, WAVE, ...)</source>
        <translation>FILE necesita un nombre de archivo y un tipo (BINARY, WAVE, ...)</translation>
    </message>
    <message>
        <source>the FILE line has a word after the type %1: &apos;%2&apos;</source>
        <extracomment>%1 is the file&apos;s type word (BINARY, WAVE, ...), %2 the word after it</extracomment>
        <translation>la línea FILE tiene una palabra después del tipo %1: «%2»</translation>
    </message>
    <message>
        <source>a file name holds a &apos;&quot;&apos;</source>
        <translation>un nombre de archivo contiene una comilla (&quot;)</translation>
    </message>
    <message>
        <source>TRACK needs a number and a mode (AUDIO, MODE1/2352, ...)</source>
        <translation>TRACK necesita un número y un modo (AUDIO, MODE1/2352, ...)</translation>
    </message>
    <message>
        <source>track %1 comes before any FILE line</source>
        <translation>la pista %1 aparece antes de cualquier línea FILE</translation>
    </message>
    <message>
        <source>track %1: a disc numbers its tracks from 1 to 99</source>
        <extracomment>%1 is the track&apos;s number as the sheet writes it</extracomment>
        <translation>pista %1: un disco numera sus pistas del 1 al 99</translation>
    </message>
    <message>
        <source>INDEX needs a number from 0 to 99 and a time</source>
        <translation>INDEX necesita un número del 0 al 99 y un tiempo</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>la línea es demasiado larga</translation>
    </message>
    <message>
        <source>a line starts with a quoted word, not a keyword</source>
        <translation>una línea empieza con una palabra entre comillas, no con una palabra clave</translation>
    </message>
    <message>
        <source>%1 needs a time</source>
        <extracomment>%1 is PREGAP or POSTGAP</extracomment>
        <translation>%1 necesita un tiempo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cue sheet keyword</source>
        <translation>«%1» no es una palabra clave de hoja cue</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>es demasiado larga</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>libcue cannot read it</source>
        <translation>libcue no puede leerla</translation>
    </message>
    <message>
        <source>cannot decode the audio file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the audio file&apos;s name, %2 GStreamer&apos;s reason</extracomment>
        <translation>no se puede decodificar el archivo de audio «%1»: %2</translation>
    </message>
    <message>
        <source>GStreamer lacks the elements to decode audio files</source>
        <translation>a GStreamer le faltan los elementos para decodificar archivos de audio</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>no contiene sonido</translation>
    </message>
    <message>
        <source>the decoder did not start</source>
        <translation>el decodificador no arrancó</translation>
    </message>
    <message>
        <source>the decoder stopped giving sound</source>
        <translation>el decodificador dejó de dar sonido</translation>
    </message>
    <message>
        <source>GStreamer could not decode it</source>
        <translation>GStreamer no pudo decodificarlo</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>falta el archivo de audio «%1» que indica %2</translation>
    </message>
    <message>
        <source>cannot read the audio file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>no se puede leer el archivo de audio «%1» que indica %2: %3</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>el archivo de audio «%1» que indica %2 no es un archivo</translation>
    </message>
    <message>
        <source>cannot tell the length of the audio file &apos;%1&apos;</source>
        <translation>no se puede saber la duración del archivo de audio «%1»</translation>
    </message>
    <message>
        <source>cannot seek in the audio file &apos;%1&apos;</source>
        <translation>no se puede saltar dentro del archivo de audio «%1»</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; ends before the sectors played</source>
        <translation>el archivo de audio «%1» termina antes de los sectores reproducidos</translation>
    </message>
    <message>
        <source>track %1 starts where track %2 does</source>
        <extracomment>%1 is a track&apos;s number, %2 the number of the track before it</extracomment>
        <translation>la pista %1 empieza donde empieza la pista %2</translation>
    </message>
    <message>
        <source>the cue sheet&apos;s indexes run backwards at track %1</source>
        <translation>los índices de la hoja cue retroceden en la pista %1</translation>
    </message>
    <message>
        <source>the sector is not on the disc</source>
        <translation>el sector no está en el disco</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated), %2 why</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>not a valid cue sheet: %1</source>
        <translation>no es una hoja cue válida: %1</translation>
    </message>
    <message>
        <source>not a valid table of contents: %1</source>
        <translation>no es una tabla de contenido válida: %1</translation>
    </message>
    <message>
        <source>the disc image is damaged: %1</source>
        <translation>la imagen de disco está dañada: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the cue sheet or table of contents, %2 what is wrong on it</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a negative time</source>
        <translation>«%1» es un tiempo negativo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time (minutes:seconds:frames)</source>
        <translation>«%1» no es un tiempo (minutos:segundos:tramas)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: seconds run from 0 to 59</source>
        <translation>«%1» no es un tiempo: los segundos van del 0 al 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: frames run from 0 to 74 (75 to a second)</source>
        <translation>«%1» no es un tiempo: las tramas van del 0 al 74 (75 por segundo)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where in the sheet (as &quot;track 2 in &apos;a.bin&apos;&quot;), %2 what is wrong there</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>%1 is a track&apos;s number</extracomment>
        <translation>pista %1</translation>
    </message>
    <message>
        <source>track %1 in &apos;%2&apos;</source>
        <extracomment>%1 is a track&apos;s number, %2 the name of the file its times count in</extracomment>
        <translation>pista %1 en «%2»</translation>
    </message>
    <message>
        <source>track %1 lies past the end of its file &apos;%2&apos;, which holds %3</source>
        <extracomment>%1 is a track&apos;s number, %2 a file&apos;s name, %3 its length as minutes:seconds:frames</extracomment>
        <translation>la pista %1 queda más allá del final de su archivo «%2», que contiene %3</translation>
    </message>
    <message>
        <source>the disc is longer than the player can count (about 596 hours)</source>
        <translation>el disco dura más de lo que el reproductor puede contar (unas 596 horas)</translation>
    </message>
    <message>
        <source>it holds more than 99 tracks</source>
        <translation>contiene más de 99 pistas</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>a folder on its path or the file itself may not be read (permission denied)</source>
        <translation>una carpeta de la ruta o el propio archivo no se pueden leer (permiso denegado)</translation>
    </message>
    <message>
        <source>cannot read the disc image</source>
        <translation>no se puede leer la imagen de disco</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>no se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>the disc image is in use by another player</source>
        <translation>otro reproductor está usando la imagen de disco</translation>
    </message>
    <message>
        <source>the disc image is not loaded</source>
        <translation>la imagen de disco no está cargada</translation>
    </message>
    <message>
        <source>cannot read the disc image: %1</source>
        <extracomment>%1 is libcdio&apos;s reason</extracomment>
        <translation>no se puede leer la imagen de disco: %1</translation>
    </message>
    <message>
        <source>a .bin image is played through its cue sheet, and &apos;%1&apos; is missing</source>
        <extracomment>%1 is the name of the cue sheet looked for beside the .bin</extracomment>
        <translation>una imagen .bin se reproduce a través de su hoja cue, y falta «%1»</translation>
    </message>
    <message>
        <source>not a valid ISO 9660 image</source>
        <translation>no es una imagen ISO 9660 válida</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>falta el archivo de datos «%1» que indica %2</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>no se puede leer el archivo de datos «%1» que indica %2: %3</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>el archivo de datos «%1» que indica %2 no es un archivo</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the data file&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>no se puede leer el archivo de datos «%1»: %2</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; ends before the sectors played</source>
        <translation>el archivo de datos «%1» termina antes de los sectores reproducidos</translation>
    </message>
    <message>
        <source>the table of contents</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.wav&apos; named by the table of contents is missing&quot;</extracomment>
        <translation>la tabla de contenido</translation>
    </message>
    <message>
        <source>START lies at or past the end of track %1, which is %2 long</source>
        <extracomment>%1 is a track&apos;s number, %2 its length as minutes:seconds:frames</extracomment>
        <translation>START queda en el final de la pista %1 o más allá, y esta dura %2</translation>
    </message>
    <message>
        <source>the file ends in the middle of a statement</source>
        <translation>el archivo termina en medio de una instrucción</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place</source>
        <translation>«%1» está fuera de lugar</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes</source>
        <extracomment>%1 is a keyword of the table of contents (CATALOG, ISRC, FILE, ...)</extracomment>
        <translation>%1 necesita una cadena entre comillas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>«%1» es un número demasiado grande</translation>
    </message>
    <message>
        <source>%1 needs a time (minutes:seconds:frames)</source>
        <extracomment>%1 is a keyword of the table of contents (PREGAP, INDEX)</extracomment>
        <translation>%1 necesita un tiempo (minutos:segundos:tramas)</translation>
    </message>
    <message>
        <source>%1 needs a length</source>
        <extracomment>%1 is a keyword of the table of contents (SILENCE, ZERO)</extracomment>
        <translation>%1 necesita una duración</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a track mode</source>
        <translation>«%1» no es un modo de pista</translation>
    </message>
    <message>
        <source>TRACK needs a mode (AUDIO, MODE1, ...)</source>
        <translation>TRACK necesita un modo (AUDIO, MODE1, ...)</translation>
    </message>
    <message>
        <source>the track&apos;s start (the end of its pregap) is given twice, first on line %1</source>
        <extracomment>%1 is the number of the line that gave it first</extracomment>
        <translation>el inicio de la pista (el final de su pregap) se indica dos veces, primero en la línea %1</translation>
    </message>
    <message>
        <source>NO goes before COPY or PRE_EMPHASIS</source>
        <translation>NO va antes de COPY o PRE_EMPHASIS</translation>
    </message>
    <message>
        <source>SILENCE is for audio tracks (a data track takes ZERO)</source>
        <translation>SILENCE es para pistas de audio (una pista de datos usa ZERO)</translation>
    </message>
    <message>
        <source>the length of %1 is zero</source>
        <extracomment>%1 is SILENCE or ZERO</extracomment>
        <translation>la duración de %1 es cero</translation>
    </message>
    <message>
        <source>FIFO reads from a named pipe, which the player does not do</source>
        <translation>FIFO lee de una tubería con nombre, algo que el reproductor no hace</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place in a track</source>
        <translation>«%1» está fuera de lugar en una pista</translation>
    </message>
    <message>
        <source>track %1 has no FILE, DATAFILE, SILENCE or ZERO</source>
        <translation>la pista %1 no tiene FILE, DATAFILE, SILENCE ni ZERO</translation>
    </message>
    <message>
        <source>&apos;#&apos; needs a number of bytes after it</source>
        <translation>tras «#» hace falta un número de bytes</translation>
    </message>
    <message>
        <source>%1 needs where to start in the file (0 for its beginning)</source>
        <extracomment>%1 is FILE or AUDIOFILE</extracomment>
        <translation>%1 necesita dónde empezar en el archivo (0 para su principio)</translation>
    </message>
    <message>
        <source>LANGUAGE needs a number</source>
        <translation>LANGUAGE necesita un número</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes or { bytes }</source>
        <extracomment>%1 is an item of the CD-Text block (TITLE, PERFORMER, ...)</extracomment>
        <translation>%1 necesita una cadena entre comillas o { bytes }</translation>
    </message>
    <message>
        <source>the file is too large for one</source>
        <translation>el archivo es demasiado grande para serlo</translation>
    </message>
    <message>
        <source>a string is not closed with &apos;&quot;&apos;</source>
        <translation>una cadena no está cerrada con comillas (&quot;)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text</source>
        <translation>el archivo contiene un byte que no es texto</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Elegir apariencia</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>RemoveSkin</source>
        <translation>Quitar apariencia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>FFwd</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>PrTrack</source>
        <translation>Pista ant.</translation>
    </message>
    <message>
        <source>Nxttrack</source>
        <translation>Pista sig.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the volume is not stored: %1</source>
        <extracomment>%1 is why the volume could not be written to the settings</extracomment>
        <translation>el volumen no se guarda: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Stop CD on exit</source>
        <translation>Parar al salir</translation>
    </message>
    <message>
        <source>Auto Play after loading</source>
        <translation>Reproducir al cargar</translation>
    </message>
    <message>
        <source>Show track info on the taskbar</source>
        <translation>Pista en la barra de tareas</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Show Tool Tips</source>
        <translation>Mostrar sugerencias</translation>
    </message>
    <message>
        <source>Seconds on rew/ffwd</source>
        <translation>Segundos por salto</translation>
    </message>
    <message>
        <source>Select sound source for volume setting (try it if the volume trackbar doesn&apos;t work)</source>
        <translation>Fuente de sonido del volumen (pruebe si el control de volumen no funciona)</translation>
    </message>
    <message>
        <source>Default Skin &amp;&amp; Color</source>
        <translation>Aspecto original</translation>
    </message>
    <message>
        <source>(Requires restarting)</source>
        <translation>(Requiere reiniciar)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Fuente de sonido</translation>
    </message>
    <message>
        <source>Requires restarting</source>
        <translation>Requiere reiniciar</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <translation>%1 (flechas)</translation>
    </message>
</context>
<context>
    <name>OutsideName</name>
    <message>
        <source>its path goes round a loop of symbolic links</source>
        <translation>su ruta da vueltas en un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>its name is too long for the system</source>
        <translation>su nombre es demasiado largo para el sistema</translation>
    </message>
    <message>
        <source>a folder on its path may not be read (permission denied)</source>
        <translation>no se puede leer una carpeta de su ruta (permiso denegado)</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>no se indica ningún archivo</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>el nombre contiene un byte NUL, que ningún nombre de archivo puede contener</translation>
    </message>
    <message>
        <source>the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the name&apos;s length in bytes, %2 the most the system allows</extracomment>
        <translation>el nombre mide %1 bytes, más de lo que permite el sistema (%2)</translation>
    </message>
    <message>
        <source>a part of the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the length in bytes of one folder&apos;s or the file&apos;s name in the path, %2 the most the system allows</extracomment>
        <translation>una parte del nombre mide %1 bytes, más de lo que permite el sistema (%2)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>no está</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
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
        <translation>no es un archivo</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>La imagen de icono no es válida</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>El metarchivo no es válido</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the picture&apos;s file name, without its dot (jpg)</extracomment>
        <translation>Extensión de archivo de imagen desconocida (.%1)</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error al leer el flujo</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s file name</extracomment>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
</context>
<context>
    <name>PlayerHandover</name>
    <message>
        <source>a name handed to the running player must be an absolute file:// URL</source>
        <translation>un nombre pasado al reproductor en marcha debe ser una URL file:// absoluta</translation>
    </message>
    <message>
        <source>only files on this machine open</source>
        <translation>solo se abren archivos de este equipo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>No se pudieron obtener los datos de «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the section of the settings file</extracomment>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Reproduciendo música</translation>
    </message>
    <message>
        <source>the desktop offers no way to keep the machine from suspending while it plays</source>
        <translation>el escritorio no ofrece ninguna forma de impedir que el equipo se suspenda durante la reproducción</translation>
    </message>
</context>
<context>
    <name>TitleLookup</name>
    <message>
        <source>the answer is larger than %1 MB, the most that is read</source>
        <extracomment>%1 is a number of megabytes</extracomment>
        <translation>la respuesta supera los %1 MB, el máximo que se lee</translation>
    </message>
    <message>
        <source>disc ID lookup</source>
        <translation>búsqueda por ID de disco</translation>
    </message>
    <message>
        <source>table of contents lookup</source>
        <translation>búsqueda por tabla de contenidos</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>carátula</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <extracomment>%1 is the time limit in milliseconds</extracomment>
        <translation>sin respuesta en %1 ms</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>el servidor respondió HTTP %1</translation>
    </message>
    <message>
        <source>the answer was cut short (%1 of %2 bytes came)</source>
        <extracomment>%1 is the number of bytes that came, %2 the number the server announced</extracomment>
        <translation>la respuesta llegó incompleta (llegaron %1 de %2 bytes)</translation>
    </message>
    <message>
        <source>redirected to an address that is not http or https</source>
        <translation>redirigido a una dirección que no es http ni https</translation>
    </message>
    <message>
        <source>redirected from https to plain http</source>
        <translation>redirigido de https a http sin cifrar</translation>
    </message>
    <message>
        <source>redirected more than %1 times, perhaps in a loop</source>
        <extracomment>%1 is the most redirects that are followed (5)</extracomment>
        <translation>redirigido más de %1 veces, quizá en bucle</translation>
    </message>
    <message>
        <source>the server is busy and its Retry-After cannot be read</source>
        <extracomment>Retry-After is the name of an HTTP header</extracomment>
        <translation>el servidor está ocupado y su Retry-After no se puede leer</translation>
    </message>
    <message>
        <source>the server is busy for %1 s, longer than a minute</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>el servidor está ocupado durante %1 s, más de un minuto</translation>
    </message>
    <message>
        <source>not a JPEG or PNG picture of at most %1 x %1 pixels</source>
        <extracomment>%1 is the most pixels a cover may have on each side</extracomment>
        <translation>no es una imagen JPEG o PNG de %1 x %1 píxeles como máximo</translation>
    </message>
    <message>
        <source>the picture cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>no se puede escribir la imagen en %1</translation>
    </message>
    <message>
        <source>the answer cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>no se puede escribir la respuesta en %1</translation>
    </message>
    <message>
        <source>that the disc is unknown cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>no se puede anotar en %1 que el disco es desconocido</translation>
    </message>
    <message>
        <source>the answer is not the service&apos;s JSON</source>
        <translation>la respuesta no es el JSON del servicio</translation>
    </message>
    <message>
        <source>titles of disc %1: %2: %3</source>
        <extracomment>%1 is the disc&apos;s MusicBrainz ID, %2 the step that failed (such as &quot;disc ID lookup&quot;), %3 what happened</extracomment>
        <translation>títulos del disco %1: %2: %3</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no titles are looked up</source>
        <extracomment>%1 is the name of the setting, such as MusicBrainzServer</extracomment>
        <translation>el ajuste %1 no es una dirección http o https; no se buscan títulos</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no covers are looked up</source>
        <extracomment>%1 is the name of the setting, such as CoverArtServer</extracomment>
        <translation>el ajuste %1 no es una dirección http o https; no se buscan carátulas</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <source>Track %1</source>
        <translation>Pista %1</translation>
    </message>
</context>
</TS>
