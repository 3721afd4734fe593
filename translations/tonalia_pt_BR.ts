<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Versão %1 beta </translation>
    </message>
    <message>
        <source>OS</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Total memory</source>
        <translation>Memória total</translation>
    </message>
    <message>
        <source>Program information</source>
        <translation>Informações do programa</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nome do produto</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>Total physical memory</source>
        <translation>Memória física total</translation>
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
        <translation>Sobre o Tonalia</translation>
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
Um pequeno player de CDs de áudio e arquivos de mídia.

  --drive PATH   tocar o CD da unidade PATH (como /dev/sr0) ou a imagem de disco
                 PATH (.cue, .toc, .nrg ou .iso); sem esta opção, a primeira
                 unidade de CD, ou o disco de demonstração se a máquina não tiver
                 nenhuma
  FILE           uma imagem de disco ou unidade (como --drive), uma URL cdda:// ou
                 file://, ou um arquivo de mídia para tocar no modo arquivo
  --no-lookup    não buscar no MusicBrainz os títulos de um disco sem CD-Text
                 (o que envia o identificador do disco ao servidor)
  --new-instance iniciar um player próprio mesmo quando já houver um em execução
  --help         mostrar esta ajuda e sair
  --version      mostrar a versão e sair

As opções do toolkit também são aceitas:
-platform NAME, -style NAME, -stylesheet FILE, -display DISPLAY,
-geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,
-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH,
-plugin NAME, -session ID, -reverse, -widgetcount.
</translation>
    </message>
    <message>
        <source>option &apos;--drive&apos; needs a path</source>
        <translation>a opção “--drive” precisa de um caminho</translation>
    </message>
    <message>
        <source>Try &apos;tonalia --help&apos; for more information.</source>
        <translation>Experimente “tonalia --help” para mais informações.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file, drive or URL as it was named on the command line, %2 why it cannot be opened</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is a file named on the command line</extracomment>
        <translation>%1: arquivo não encontrado</translation>
    </message>
    <message>
        <source>%1: %2, not a CD drive, a disc image or a media file</source>
        <extracomment>%1 is a name given on the command line, %2 what it is (&quot;a folder&quot;, &quot;a named pipe&quot;, &quot;a device&quot;, &quot;a socket&quot;)</extracomment>
        <translation>%1: %2, não uma unidade de CD, uma imagem de disco ou um arquivo de mídia</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as it was typed, such as --volume</extracomment>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; and %2 more are left out</source>
        <extracomment>%1 is the first name left out, %2 how many more are (at least one)</extracomment>
        <translation>só um disco ou arquivo toca por vez; “%1” fica de fora (e mais %2)</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; is left out</source>
        <extracomment>%1 is the one name left out</extracomment>
        <translation>só um disco ou arquivo toca por vez; “%1” fica de fora</translation>
    </message>
    <message>
        <source>the player already running does not answer; it opens what it was given once it does (tonalia --new-instance starts a player of its own)</source>
        <translation>o player já em execução não responde; ele abrirá o que recebeu assim que responder (tonalia --new-instance inicia um player próprio)</translation>
    </message>
</context>
<context>
    <name>DisplayTexts</name>
    <message>
        <source>Select a skin</source>
        <translation>Escolher uma skin</translation>
    </message>
    <message>
        <source>Suported Skins</source>
        <translation>Skins compatíveis</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>Sem disco</translation>
    </message>
    <message>
        <source>Data Disk</source>
        <translation>CD de dados</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Loading... </source>
        <translation>Carregando... </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Track: </source>
        <translation>Faixa: </translation>
    </message>
    <message>
        <source>Drive in use</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>File Mode</source>
        <translation>Modo arquivo</translation>
    </message>
    <message>
        <source>Total Play : %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Track [%1] %2   %3%</source>
        <translation>Faixa [%1] %2   %3%</translation>
    </message>
    <message>
        <source>Supported media files </source>
        <translation>Arquivos de mídia compatíveis </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Arquivos Wave (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid; *.rmi)</source>
        <translation>Arquivos MIDI (*.mid; *.rmi)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>The CD drive is still in use by another program; open the file again once it is free</source>
        <translation>A unidade de CD ainda está em uso por outro programa; abra o arquivo de novo quando ela ficar livre</translation>
    </message>
    <message numerus="yes">
        <source>%n Tracks</source>
        <translation>
            <numerusform>%n faixa</numerusform>
            <numerusform>%n faixas</numerusform>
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
        <translation>só abrem arquivos desta máquina e unidades de CD, não endereços %1://</translation>
    </message>
    <message>
        <source>not a URL that can be read</source>
        <translation>não é uma URL legível</translation>
    </message>
    <message>
        <source>names a file on another machine (%1); only files on this one open</source>
        <extracomment>%1 is the name of the other machine</extracomment>
        <translation>indica um arquivo em outra máquina (%1); só abrem arquivos desta</translation>
    </message>
    <message>
        <source>names no file</source>
        <translation>não indica nenhum arquivo</translation>
    </message>
    <message>
        <source>names no drive</source>
        <translation>não indica nenhuma unidade</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select track</source>
        <translation>Escolher faixa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Ejetar</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Click to change mode</source>
        <translation>Clique para mudar a exibição</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Minimizar janela</translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation>Mudar modo</translation>
    </message>
    <message>
        <source>Click to change position</source>
        <translation>Clique para mudar a posição</translation>
    </message>
    <message>
        <source>Drag slider to change volume</source>
        <translation>Arraste para ajustar o volume</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>no disc</source>
        <translation>sem disco</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>reproduzindo</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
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
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Track information</source>
        <translation>Informações da faixa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>Número de faixas</translation>
    </message>
    <message>
        <source>Total play time</source>
        <translation>Duração total</translation>
    </message>
    <message>
        <source>Status lamp</source>
        <translation>Luz de status</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
</context>
<context>
    <name>MediaDevice</name>
    <message>
        <source>There is no disc in the drive</source>
        <translation>Não há disco na unidade</translation>
    </message>
    <message>
        <source>The specified track does not exist</source>
        <translation>A faixa indicada não existe</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command</source>
        <translation>O parâmetro indicado está fora do intervalo deste comando</translation>
    </message>
    <message>
        <source>The sound output failed</source>
        <translation>A saída de som falhou</translation>
    </message>
    <message>
        <source>there is no CD drive</source>
        <translation>não há unidade de CD</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>the drive is in use by another program</source>
        <translation>a unidade está em uso por outro programa</translation>
    </message>
    <message>
        <source>cannot open the drive: %1</source>
        <translation>não é possível abrir a unidade: %1</translation>
    </message>
    <message>
        <source>the drive did not open its tray: %1</source>
        <translation>a unidade não abriu a bandeja: %1</translation>
    </message>
    <message>
        <source>the drive did not close its tray: %1</source>
        <translation>a unidade não fechou a bandeja: %1</translation>
    </message>
    <message>
        <source>cannot read the drive</source>
        <translation>não é possível ler a unidade</translation>
    </message>
    <message>
        <source>no disc in the drive</source>
        <translation>nenhum disco na unidade</translation>
    </message>
    <message>
        <source>cannot read the disc: %1</source>
        <translation>não é possível ler o disco: %1</translation>
    </message>
    <message>
        <source>The device is not paused</source>
        <translation>O dispositivo não está pausado</translation>
    </message>
    <message>
        <source>The device could not start playing</source>
        <translation>O dispositivo não conseguiu iniciar a reprodução</translation>
    </message>
    <message>
        <source>The file cannot be positioned</source>
        <translation>Não é possível mudar a posição neste arquivo</translation>
    </message>
    <message>
        <source>The MCI device the system is using does not support the specified command</source>
        <translation>O dispositivo usado pelo sistema não oferece suporte a este comando</translation>
    </message>
    <message>
        <source>The file did not open within the time allowed</source>
        <translation>O arquivo não abriu dentro do tempo previsto</translation>
    </message>
    <message>
        <source>Cannot open %1: not a disc this player plays</source>
        <translation>Não é possível abrir %1: não é um disco que este player reproduz</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nenhum dispositivo aberto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de erro desconhecido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing: there is no file of that name</source>
        <translation>“%1” não foi encontrado: não há arquivo com esse nome</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a media file that can be played</source>
        <translation>“%1” não é um arquivo de mídia reproduzível</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file, not a media file that can be played</source>
        <translation>“%1” não é um arquivo, portanto não é um arquivo de mídia reproduzível</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a named pipe, not a media file that can be played</source>
        <translation>“%1” é um pipe nomeado, não um arquivo de mídia reproduzível</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a media file that can be played</source>
        <translation>“%1” é uma pasta, não um arquivo de mídia reproduzível</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a socket, not a media file that can be played</source>
        <translation>“%1” é um socket, não um arquivo de mídia reproduzível</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device, not a media file that can be played</source>
        <translation>“%1” é um dispositivo, não um arquivo de mídia reproduzível</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Não é possível abrir “%1”: %2</translation>
    </message>
    <message>
        <source>There is no audio track to play from here</source>
        <translation>Não há faixa de áudio para reproduzir a partir daqui</translation>
    </message>
    <message>
        <source>The device is not playing</source>
        <translation>O dispositivo não está reproduzindo</translation>
    </message>
    <message>
        <source>The disc cannot be read on track %1 from %2 to %3; that stretch plays as silence</source>
        <extracomment>%1 is the track&apos;s number, %2 and %3 the times in it (minutes:seconds) where the stretch begins and ends</extracomment>
        <translation>O disco não pode ser lido na faixa %1 de %2 a %3; esse trecho é reproduzido como silêncio</translation>
    </message>
    <message>
        <source>cannot link the CD sound pipeline</source>
        <translation>não é possível ligar a cadeia de som GStreamer do CD</translation>
    </message>
    <message>
        <source>the device failed</source>
        <translation>o dispositivo falhou</translation>
    </message>
    <message>
        <source>cannot read the disc</source>
        <translation>não é possível ler o disco</translation>
    </message>
    <message>
        <source>not a CD drive or a disc image (.cue, .toc, .nrg, .iso)</source>
        <translation>não é uma unidade de CD nem uma imagem de disco (.cue, .toc, .nrg, .iso)</translation>
    </message>
    <message>
        <source>not a CD drive</source>
        <translation>não é uma unidade de CD</translation>
    </message>
    <message>
        <source>GStreamer&apos;s playbin element is not installed</source>
        <translation>O elemento playbin do GStreamer não está instalado</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>%1 Missing: %2. Most decoders come with the packages gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <extracomment>%1 is GStreamer&apos;s own error text (a sentence), %2 the missing plugins&apos; descriptions, separated by commas</extracomment>
        <translation>%1 Faltando: %2. A maioria dos decodificadores vem nos pacotes gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly e gstreamer1.0-libav.</translation>
    </message>
    <message>
        <source>it holds no tracks</source>
        <translation>não contém nenhuma faixa</translation>
    </message>
    <message>
        <source>it is longer than the player can count (about 596 hours)</source>
        <translation>dura mais do que o player consegue contar (cerca de 596 horas)</translation>
    </message>
    <message>
        <source>track %1 ends before it starts (is the data file cut short?)</source>
        <translation>a faixa %1 termina antes de começar (o arquivo de dados está truncado?)</translation>
    </message>
    <message>
        <source>the cue sheet</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.flac&apos; named by the cue sheet is missing&quot;</extracomment>
        <translation>o arquivo cue</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>a faixa %1 não tem INDEX 01</translation>
    </message>
    <message>
        <source>%1 comes before any TRACK line</source>
        <extracomment>%1 is a keyword of the cue sheet (INDEX, PREGAP, POSTGAP)</extracomment>
        <translation>%1 aparece antes de qualquer linha TRACK</translation>
    </message>
    <message>
        <source>FILE needs a file name and a type (BINARY, WAVE, ...)</source>
        <translation>FILE precisa de um nome de arquivo e um tipo (BINARY, WAVE, ...)</translation>
    </message>
    <message>
        <source>the FILE line has a word after the type %1: &apos;%2&apos;</source>
        <extracomment>%1 is the file&apos;s type word (BINARY, WAVE, ...), %2 the word after it</extracomment>
        <translation>a linha FILE tem uma palavra depois do tipo %1: “%2”</translation>
    </message>
    <message>
        <source>a file name holds a &apos;&quot;&apos;</source>
        <translation>um nome de arquivo contém aspas (&quot;)</translation>
    </message>
    <message>
        <source>TRACK needs a number and a mode (AUDIO, MODE1/2352, ...)</source>
        <translation>TRACK precisa de um número e um modo (AUDIO, MODE1/2352, ...)</translation>
    </message>
    <message>
        <source>track %1 comes before any FILE line</source>
        <translation>a faixa %1 aparece antes de qualquer linha FILE</translation>
    </message>
    <message>
        <source>track %1: a disc numbers its tracks from 1 to 99</source>
        <extracomment>%1 is the track&apos;s number as the sheet writes it</extracomment>
        <translation>faixa %1: um disco numera suas faixas de 1 a 99</translation>
    </message>
    <message>
        <source>INDEX needs a number from 0 to 99 and a time</source>
        <translation>INDEX precisa de um número de 0 a 99 e um tempo</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>a linha é longa demais</translation>
    </message>
    <message>
        <source>a line starts with a quoted word, not a keyword</source>
        <translation>uma linha começa com uma palavra entre aspas, não com uma palavra-chave</translation>
    </message>
    <message>
        <source>%1 needs a time</source>
        <extracomment>%1 is PREGAP or POSTGAP</extracomment>
        <translation>%1 precisa de um tempo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cue sheet keyword</source>
        <translation>“%1” não é uma palavra-chave de arquivo cue</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>é longo demais</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>não é texto</translation>
    </message>
    <message>
        <source>libcue cannot read it</source>
        <translation>a libcue não consegue lê-lo</translation>
    </message>
    <message>
        <source>cannot decode the audio file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the audio file&apos;s name, %2 GStreamer&apos;s reason</extracomment>
        <translation>não é possível decodificar o arquivo de áudio “%1”: %2</translation>
    </message>
    <message>
        <source>GStreamer lacks the elements to decode audio files</source>
        <translation>faltam ao GStreamer os elementos para decodificar arquivos de áudio</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>não contém som</translation>
    </message>
    <message>
        <source>the decoder did not start</source>
        <translation>o decodificador não iniciou</translation>
    </message>
    <message>
        <source>the decoder stopped giving sound</source>
        <translation>o decodificador parou de fornecer som</translation>
    </message>
    <message>
        <source>GStreamer could not decode it</source>
        <translation>o GStreamer não conseguiu decodificá-lo</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>o arquivo de áudio “%1”, que %2 indica, não foi encontrado</translation>
    </message>
    <message>
        <source>cannot read the audio file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>não é possível ler o arquivo de áudio “%1”, que %2 indica: %3</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>o arquivo de áudio “%1”, que %2 indica, não é um arquivo</translation>
    </message>
    <message>
        <source>cannot tell the length of the audio file &apos;%1&apos;</source>
        <translation>não é possível saber a duração do arquivo de áudio “%1”</translation>
    </message>
    <message>
        <source>cannot seek in the audio file &apos;%1&apos;</source>
        <translation>não é possível saltar no arquivo de áudio “%1”</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; ends before the sectors played</source>
        <translation>o arquivo de áudio “%1” termina antes dos setores reproduzidos</translation>
    </message>
    <message>
        <source>track %1 starts where track %2 does</source>
        <extracomment>%1 is a track&apos;s number, %2 the number of the track before it</extracomment>
        <translation>a faixa %1 começa onde começa a faixa %2</translation>
    </message>
    <message>
        <source>the cue sheet&apos;s indexes run backwards at track %1</source>
        <translation>os índices do arquivo cue voltam para trás na faixa %1</translation>
    </message>
    <message>
        <source>the sector is not on the disc</source>
        <translation>o setor não está no disco</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated), %2 why</extracomment>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>not a valid cue sheet: %1</source>
        <translation>não é um arquivo cue válido: %1</translation>
    </message>
    <message>
        <source>not a valid table of contents: %1</source>
        <translation>não é um arquivo TOC válido: %1</translation>
    </message>
    <message>
        <source>the disc image is damaged: %1</source>
        <translation>a imagem de disco está danificada: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the cue sheet or table of contents, %2 what is wrong on it</extracomment>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a negative time</source>
        <translation>“%1” é um tempo negativo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time (minutes:seconds:frames)</source>
        <translation>“%1” não é um tempo (minutos:segundos:quadros)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: seconds run from 0 to 59</source>
        <translation>“%1” não é um tempo: os segundos vão de 0 a 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: frames run from 0 to 74 (75 to a second)</source>
        <translation>“%1” não é um tempo: os quadros vão de 0 a 74 (75 por segundo)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where in the sheet (as &quot;track 2 in &apos;a.bin&apos;&quot;), %2 what is wrong there</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>%1 is a track&apos;s number</extracomment>
        <translation>faixa %1</translation>
    </message>
    <message>
        <source>track %1 in &apos;%2&apos;</source>
        <extracomment>%1 is a track&apos;s number, %2 the name of the file its times count in</extracomment>
        <translation>faixa %1 em “%2”</translation>
    </message>
    <message>
        <source>track %1 lies past the end of its file &apos;%2&apos;, which holds %3</source>
        <extracomment>%1 is a track&apos;s number, %2 a file&apos;s name, %3 its length as minutes:seconds:frames</extracomment>
        <translation>a faixa %1 fica além do fim do seu arquivo “%2”, que contém %3</translation>
    </message>
    <message>
        <source>the disc is longer than the player can count (about 596 hours)</source>
        <translation>o disco dura mais do que o player consegue contar (cerca de 596 horas)</translation>
    </message>
    <message>
        <source>it holds more than 99 tracks</source>
        <translation>contém mais de 99 faixas</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>a folder on its path or the file itself may not be read (permission denied)</source>
        <translation>uma pasta do caminho ou o próprio arquivo não pode ser lido (permissão negada)</translation>
    </message>
    <message>
        <source>cannot read the disc image</source>
        <translation>não é possível ler a imagem de disco</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>não é possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>the disc image is in use by another player</source>
        <translation>a imagem de disco está em uso por outro player</translation>
    </message>
    <message>
        <source>the disc image is not loaded</source>
        <translation>a imagem de disco não está carregada</translation>
    </message>
    <message>
        <source>cannot read the disc image: %1</source>
        <extracomment>%1 is libcdio&apos;s reason</extracomment>
        <translation>não é possível ler a imagem de disco: %1</translation>
    </message>
    <message>
        <source>a .bin image is played through its cue sheet, and &apos;%1&apos; is missing</source>
        <extracomment>%1 is the name of the cue sheet looked for beside the .bin</extracomment>
        <translation>uma imagem .bin é reproduzida por meio do seu arquivo cue, e “%1” não foi encontrado</translation>
    </message>
    <message>
        <source>not a valid ISO 9660 image</source>
        <translation>não é uma imagem ISO 9660 válida</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>o arquivo de dados “%1”, que %2 indica, não foi encontrado</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>não é possível ler o arquivo de dados “%1”, que %2 indica: %3</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>o arquivo de dados “%1”, que %2 indica, não é um arquivo</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the data file&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>não é possível ler o arquivo de dados “%1”: %2</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; ends before the sectors played</source>
        <translation>o arquivo de dados “%1” termina antes dos setores reproduzidos</translation>
    </message>
    <message>
        <source>the table of contents</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.wav&apos; named by the table of contents is missing&quot;</extracomment>
        <translation>o arquivo TOC</translation>
    </message>
    <message>
        <source>START lies at or past the end of track %1, which is %2 long</source>
        <extracomment>%1 is a track&apos;s number, %2 its length as minutes:seconds:frames</extracomment>
        <translation>START fica no fim da faixa %1 ou além, e ela dura %2</translation>
    </message>
    <message>
        <source>the file ends in the middle of a statement</source>
        <translation>o arquivo termina no meio de uma instrução</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place</source>
        <translation>“%1” está fora do lugar</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes</source>
        <extracomment>%1 is a keyword of the table of contents (CATALOG, ISRC, FILE, ...)</extracomment>
        <translation>%1 precisa de um texto entre aspas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>“%1” é um número grande demais</translation>
    </message>
    <message>
        <source>%1 needs a time (minutes:seconds:frames)</source>
        <extracomment>%1 is a keyword of the table of contents (PREGAP, INDEX)</extracomment>
        <translation>%1 precisa de um tempo (minutos:segundos:quadros)</translation>
    </message>
    <message>
        <source>%1 needs a length</source>
        <extracomment>%1 is a keyword of the table of contents (SILENCE, ZERO)</extracomment>
        <translation>%1 precisa de uma duração</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a track mode</source>
        <translation>“%1” não é um modo de faixa</translation>
    </message>
    <message>
        <source>TRACK needs a mode (AUDIO, MODE1, ...)</source>
        <translation>TRACK precisa de um modo (AUDIO, MODE1, ...)</translation>
    </message>
    <message>
        <source>the track&apos;s start (the end of its pregap) is given twice, first on line %1</source>
        <extracomment>%1 is the number of the line that gave it first</extracomment>
        <translation>o início da faixa (o fim do seu pregap) é indicado duas vezes, primeiro na linha %1</translation>
    </message>
    <message>
        <source>NO goes before COPY or PRE_EMPHASIS</source>
        <translation>NO vem antes de COPY ou PRE_EMPHASIS</translation>
    </message>
    <message>
        <source>SILENCE is for audio tracks (a data track takes ZERO)</source>
        <translation>SILENCE é para faixas de áudio (uma faixa de dados usa ZERO)</translation>
    </message>
    <message>
        <source>the length of %1 is zero</source>
        <extracomment>%1 is SILENCE or ZERO</extracomment>
        <translation>a duração de %1 é zero</translation>
    </message>
    <message>
        <source>FIFO reads from a named pipe, which the player does not do</source>
        <translation>FIFO lê de um pipe nomeado, o que o player não faz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place in a track</source>
        <translation>“%1” está fora do lugar em uma faixa</translation>
    </message>
    <message>
        <source>track %1 has no FILE, DATAFILE, SILENCE or ZERO</source>
        <translation>a faixa %1 não tem FILE, DATAFILE, SILENCE nem ZERO</translation>
    </message>
    <message>
        <source>&apos;#&apos; needs a number of bytes after it</source>
        <translation>depois de “#” é preciso um número de bytes</translation>
    </message>
    <message>
        <source>%1 needs where to start in the file (0 for its beginning)</source>
        <extracomment>%1 is FILE or AUDIOFILE</extracomment>
        <translation>%1 precisa de onde começar no arquivo (0 para o início)</translation>
    </message>
    <message>
        <source>LANGUAGE needs a number</source>
        <translation>LANGUAGE precisa de um número</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes or { bytes }</source>
        <extracomment>%1 is an item of the CD-Text block (TITLE, PERFORMER, ...)</extracomment>
        <translation>%1 precisa de um texto entre aspas ou { bytes }</translation>
    </message>
    <message>
        <source>the file is too large for one</source>
        <translation>o arquivo é grande demais para isso</translation>
    </message>
    <message>
        <source>a string is not closed with &apos;&quot;&apos;</source>
        <translation>um texto entre aspas não é fechado com aspas (&quot;)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text</source>
        <translation>o arquivo contém um byte que não é texto</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Escolher skin</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>RemoveSkin</source>
        <translation>Remover skin</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Ejetar</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>FFwd</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>PrTrack</source>
        <translation>Faixa ant.</translation>
    </message>
    <message>
        <source>Nxttrack</source>
        <translation>Próx. faixa</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the volume is not stored: %1</source>
        <extracomment>%1 is why the volume could not be written to the settings</extracomment>
        <translation>o volume não é salvo: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Stop CD on exit</source>
        <translation>Parar ao sair</translation>
    </message>
    <message>
        <source>Auto Play after loading</source>
        <translation>Reproduzir ao carregar</translation>
    </message>
    <message>
        <source>Show track info on the taskbar</source>
        <translation>Faixa na barra de tarefas</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Show Tool Tips</source>
        <translation>Mostrar dicas</translation>
    </message>
    <message>
        <source>Seconds on rew/ffwd</source>
        <translation>Segundos por salto</translation>
    </message>
    <message>
        <source>Select sound source for volume setting (try it if the volume trackbar doesn&apos;t work)</source>
        <translation>Fonte de som do volume (tente se o controle de volume não funcionar)</translation>
    </message>
    <message>
        <source>Default Skin &amp;&amp; Color</source>
        <translation>Aparência padrão</translation>
    </message>
    <message>
        <source>(Requires restarting)</source>
        <translation>(Requer reinício)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Fonte de som</translation>
    </message>
    <message>
        <source>Requires restarting</source>
        <translation>Requer reinício</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <translation>%1 (setas)</translation>
    </message>
</context>
<context>
    <name>OutsideName</name>
    <message>
        <source>its path goes round a loop of symbolic links</source>
        <translation>seu caminho dá voltas em um ciclo de links simbólicos</translation>
    </message>
    <message>
        <source>its name is too long for the system</source>
        <translation>seu nome é longo demais para o sistema</translation>
    </message>
    <message>
        <source>a folder on its path may not be read (permission denied)</source>
        <translation>uma pasta do seu caminho não pode ser lida (permissão negada)</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>nenhum arquivo foi indicado</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>o nome contém um byte NUL, que nenhum nome de arquivo pode conter</translation>
    </message>
    <message>
        <source>the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the name&apos;s length in bytes, %2 the most the system allows</extracomment>
        <translation>o nome tem %1 bytes, mais do que o sistema permite (%2)</translation>
    </message>
    <message>
        <source>a part of the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the length in bytes of one folder&apos;s or the file&apos;s name in the path, %2 the most the system allows</extracomment>
        <translation>uma parte do nome tem %1 bytes, mais do que o sistema permite (%2)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>um arquivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>não é um arquivo</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>A imagem de ícone não é válida</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>O metarquivo não é válido</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the picture&apos;s file name, without its dot (jpg)</extracomment>
        <translation>Extensão de arquivo de imagem desconhecida (.%1)</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura do fluxo</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s file name</extracomment>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
</context>
<context>
    <name>PlayerHandover</name>
    <message>
        <source>a name handed to the running player must be an absolute file:// URL</source>
        <translation>um nome passado ao player em execução precisa ser uma URL file:// absoluta</translation>
    </message>
    <message>
        <source>only files on this machine open</source>
        <translation>só abrem arquivos desta máquina</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Falha ao obter os dados de “%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Tipo de dados inválido para “%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the section of the settings file</extracomment>
        <translation>Falha ao criar a chave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Falha ao gravar os dados de “%1”</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Reproduzindo música</translation>
    </message>
    <message>
        <source>the desktop offers no way to keep the machine from suspending while it plays</source>
        <translation>o ambiente de desktop não oferece meio de impedir que o computador entre em suspensão durante a reprodução</translation>
    </message>
</context>
<context>
    <name>TitleLookup</name>
    <message>
        <source>the answer is larger than %1 MB, the most that is read</source>
        <extracomment>%1 is a number of megabytes</extracomment>
        <translation>a resposta tem mais de %1 MB, o máximo que é lido</translation>
    </message>
    <message>
        <source>disc ID lookup</source>
        <translation>busca pelo ID do disco</translation>
    </message>
    <message>
        <source>table of contents lookup</source>
        <translation>busca pela tabela de conteúdo</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>capa</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <extracomment>%1 is the time limit in milliseconds</extracomment>
        <translation>nenhuma resposta em %1 ms</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>o servidor respondeu HTTP %1</translation>
    </message>
    <message>
        <source>the answer was cut short (%1 of %2 bytes came)</source>
        <extracomment>%1 is the number of bytes that came, %2 the number the server announced</extracomment>
        <translation>a resposta chegou incompleta (chegaram %1 de %2 bytes)</translation>
    </message>
    <message>
        <source>redirected to an address that is not http or https</source>
        <translation>redirecionado para um endereço que não é http nem https</translation>
    </message>
    <message>
        <source>redirected from https to plain http</source>
        <translation>redirecionado de https para http simples</translation>
    </message>
    <message>
        <source>redirected more than %1 times, perhaps in a loop</source>
        <extracomment>%1 is the most redirects that are followed (5)</extracomment>
        <translation>redirecionado mais de %1 vezes, talvez em um ciclo</translation>
    </message>
    <message>
        <source>the server is busy and its Retry-After cannot be read</source>
        <extracomment>Retry-After is the name of an HTTP header</extracomment>
        <translation>o servidor está ocupado e seu Retry-After não pode ser lido</translation>
    </message>
    <message>
        <source>the server is busy for %1 s, longer than a minute</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>o servidor está ocupado por %1 s, mais de um minuto</translation>
    </message>
    <message>
        <source>not a JPEG or PNG picture of at most %1 x %1 pixels</source>
        <extracomment>%1 is the most pixels a cover may have on each side</extracomment>
        <translation>não é uma imagem JPEG ou PNG de no máximo %1 x %1 pixels</translation>
    </message>
    <message>
        <source>the picture cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>não é possível gravar a imagem em %1</translation>
    </message>
    <message>
        <source>the answer cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>não é possível gravar a resposta em %1</translation>
    </message>
    <message>
        <source>that the disc is unknown cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>não é possível registrar em %1 que o disco é desconhecido</translation>
    </message>
    <message>
        <source>the answer is not the service&apos;s JSON</source>
        <translation>a resposta não é o JSON do serviço</translation>
    </message>
    <message>
        <source>titles of disc %1: %2: %3</source>
        <extracomment>%1 is the disc&apos;s MusicBrainz ID, %2 the step that failed (such as &quot;disc ID lookup&quot;), %3 what happened</extracomment>
        <translation>títulos do disco %1: %2: %3</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no titles are looked up</source>
        <extracomment>%1 is the name of the setting, such as MusicBrainzServer</extracomment>
        <translation>a configuração %1 não é um endereço http ou https; nenhum título é buscado</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no covers are looked up</source>
        <extracomment>%1 is the name of the setting, such as CoverArtServer</extracomment>
        <translation>a configuração %1 não é um endereço http ou https; nenhuma capa é buscada</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <source>Track %1</source>
        <translation>Faixa %1</translation>
    </message>
</context>
</TS>
