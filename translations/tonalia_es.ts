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
