<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 (Build %2: %3)</source>
        <translation>%1 (сборка %2: %3)</translation>
    </message>
    <message>
        <source>%1 (Build %2)</source>
        <translation>%1 (сборка %2)</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>Version %1 Beta </source>
        <translation>Версия %1 бета </translation>
    </message>
    <message>
        <source>OS</source>
        <translation>ОС</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Total memory</source>
        <translation>Всего памяти</translation>
    </message>
    <message>
        <source>Program information</source>
        <translation>Сведения о программе</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Название продукта</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Total physical memory</source>
        <translation>Всего физической памяти</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Фигурка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About Tonalia</source>
        <translation>О программе Tonalia</translation>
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
        <translation>Использование: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]
Небольшой проигрыватель аудио-CD и медиафайлов.

  --drive PATH   воспроизвести компакт-диск в приводе PATH (например, /dev/sr0)
                 или образ диска PATH (.cue, .toc, .nrg или .iso); без этого
                 параметра — первый привод компакт-дисков или, если его нет,
                 демонстрационный диск
  FILE           образ диска или привод (как в --drive), URL cdda:// или file://
                 либо медиафайл для воспроизведения в режиме файла
  --no-lookup    не искать в MusicBrainz названия треков диска без CD-Text
                 (при поиске идентификатор диска отправляется на сервер)
  --new-instance запустить отдельный проигрыватель, даже если один уже запущен
  --help         показать эту справку и выйти
  --version      показать версию и выйти

Принимаются и параметры инструментария Qt:
-platform NAME, -style NAME, -stylesheet FILE, -display DISPLAY,
-geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,
-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH,
-plugin NAME, -session ID, -reverse, -widgetcount.
</translation>
    </message>
    <message>
        <source>option &apos;--drive&apos; needs a path</source>
        <translation>параметру «--drive» нужен путь</translation>
    </message>
    <message>
        <source>Try &apos;tonalia --help&apos; for more information.</source>
        <translation>Подробнее: «tonalia --help».</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file, drive or URL as it was named on the command line, %2 why it cannot be opened</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is a file named on the command line</extracomment>
        <translation>%1: нет такого файла</translation>
    </message>
    <message>
        <source>%1: %2, not a CD drive, a disc image or a media file</source>
        <extracomment>%1 is a name given on the command line, %2 what it is (&quot;a folder&quot;, &quot;a named pipe&quot;, &quot;a device&quot;, &quot;a socket&quot;)</extracomment>
        <translation>%1: %2, а не привод компакт-дисков, образ диска или медиафайл</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as it was typed, such as --volume</extracomment>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; and %2 more are left out</source>
        <extracomment>%1 is the first name left out, %2 how many more are (at least one)</extracomment>
        <translation>одновременно воспроизводится только один диск или файл; «%1» пропущен, как и другие (%2)</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; is left out</source>
        <extracomment>%1 is the one name left out</extracomment>
        <translation>одновременно воспроизводится только один диск или файл; «%1» пропущен</translation>
    </message>
    <message>
        <source>the player already running does not answer; it opens what it was given once it does (tonalia --new-instance starts a player of its own)</source>
        <translation>уже запущенный проигрыватель не отвечает; он откроет переданное, как только ответит (tonalia --new-instance запускает отдельный проигрыватель)</translation>
    </message>
</context>
<context>
    <name>DisplayTexts</name>
    <message>
        <source>Select a skin</source>
        <translation>Выбор скина</translation>
    </message>
    <message>
        <source>Suported Skins</source>
        <translation>Поддерживаемые скины</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>Нет диска</translation>
    </message>
    <message>
        <source>Data Disk</source>
        <translation>Диск данных</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ждите</translation>
    </message>
    <message>
        <source>Loading... </source>
        <translation>Загрузка... </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Track: </source>
        <translation>Трек: </translation>
    </message>
    <message>
        <source>Drive in use</source>
        <translation>Привод занят</translation>
    </message>
    <message>
        <source>File Mode</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Total Play : %1</source>
        <translation>Всего: %1</translation>
    </message>
    <message>
        <source>Track [%1] %2   %3%</source>
        <translation>Трек [%1] %2   %3%</translation>
    </message>
    <message>
        <source>Supported media files </source>
        <translation>Поддерживаемые медиафайлы </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Файлы Wave (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid; *.rmi)</source>
        <translation>Файлы MIDI (*.mid; *.rmi)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>The CD drive is still in use by another program; open the file again once it is free</source>
        <translation>Привод компакт-дисков всё ещё занят другой программой; откройте файл снова, когда он освободится</translation>
    </message>
    <message numerus="yes">
        <source>%n Tracks</source>
        <translation>
            <numerusform>%n трек</numerusform>
            <numerusform>%n трека</numerusform>
            <numerusform>%n треков</numerusform>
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
        <translation>открываются только файлы на этом компьютере и приводы компакт-дисков, а не адреса %1://</translation>
    </message>
    <message>
        <source>not a URL that can be read</source>
        <translation>нечитаемый URL</translation>
    </message>
    <message>
        <source>names a file on another machine (%1); only files on this one open</source>
        <extracomment>%1 is the name of the other machine</extracomment>
        <translation>указывает на файл на другом компьютере (%1); открываются только файлы на этом</translation>
    </message>
    <message>
        <source>names no file</source>
        <translation>не указывает ни на какой файл</translation>
    </message>
    <message>
        <source>names no drive</source>
        <translation>не указывает ни на какой привод</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select track</source>
        <translation>Выбор трека</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Click to change mode</source>
        <translation>Щёлкните, чтобы сменить вид</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Свернуть окно</translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation>Сменить режим</translation>
    </message>
    <message>
        <source>Click to change position</source>
        <translation>Щёлкните, чтобы перейти</translation>
    </message>
    <message>
        <source>Drag slider to change volume</source>
        <translation>Перетащите ползунок, чтобы изменить громкость</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>no disc</source>
        <translation>нет диска</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>воспроизведение</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Скин</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Перемотка назад</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Перемотка вперёд</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Track information</source>
        <translation>Сведения о треке</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>Число треков</translation>
    </message>
    <message>
        <source>Total play time</source>
        <translation>Общее время</translation>
    </message>
    <message>
        <source>Status lamp</source>
        <translation>Индикатор состояния</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Трек</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Треки</translation>
    </message>
</context>
<context>
    <name>MediaDevice</name>
    <message>
        <source>There is no disc in the drive</source>
        <translation>В приводе нет диска</translation>
    </message>
    <message>
        <source>The specified track does not exist</source>
        <translation>Указанный трек не существует</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command</source>
        <translation>Указанный параметр вне допустимого диапазона для этой команды</translation>
    </message>
    <message>
        <source>The sound output failed</source>
        <translation>Сбой вывода звука</translation>
    </message>
    <message>
        <source>there is no CD drive</source>
        <translation>нет привода компакт-дисков</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>the drive is in use by another program</source>
        <translation>привод занят другой программой</translation>
    </message>
    <message>
        <source>cannot open the drive: %1</source>
        <translation>не удаётся открыть привод: %1</translation>
    </message>
    <message>
        <source>the drive did not open its tray: %1</source>
        <translation>привод не открыл лоток: %1</translation>
    </message>
    <message>
        <source>the drive did not close its tray: %1</source>
        <translation>привод не закрыл лоток: %1</translation>
    </message>
    <message>
        <source>cannot read the drive</source>
        <translation>не удаётся прочитать привод</translation>
    </message>
    <message>
        <source>no disc in the drive</source>
        <translation>в приводе нет диска</translation>
    </message>
    <message>
        <source>cannot read the disc: %1</source>
        <translation>не удаётся прочитать диск: %1</translation>
    </message>
    <message>
        <source>The device is not paused</source>
        <translation>Устройство не на паузе</translation>
    </message>
    <message>
        <source>The device could not start playing</source>
        <translation>Устройству не удалось начать воспроизведение</translation>
    </message>
    <message>
        <source>The file cannot be positioned</source>
        <translation>В этом файле нельзя сменить позицию</translation>
    </message>
    <message>
        <source>The MCI device the system is using does not support the specified command</source>
        <translation>Устройство, которое использует система, не поддерживает эту команду</translation>
    </message>
    <message>
        <source>The file did not open within the time allowed</source>
        <translation>Файл не открылся за отведённое время</translation>
    </message>
    <message>
        <source>Cannot open %1: not a disc this player plays</source>
        <translation>Не удаётся открыть %1: этот проигрыватель такой диск не воспроизводит</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Устройство не открыто</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Неизвестный код ошибки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing: there is no file of that name</source>
        <translation>«%1» отсутствует: файла с таким именем нет</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a media file that can be played</source>
        <translation>«%1» — не медиафайл, который можно воспроизвести</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file, not a media file that can be played</source>
        <translation>«%1» — не файл и не медиафайл, который можно воспроизвести</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a named pipe, not a media file that can be played</source>
        <translation>«%1» — именованный канал, а не медиафайл, который можно воспроизвести</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a media file that can be played</source>
        <translation>«%1» — папка, а не медиафайл, который можно воспроизвести</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a socket, not a media file that can be played</source>
        <translation>«%1» — сокет, а не медиафайл, который можно воспроизвести</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device, not a media file that can be played</source>
        <translation>«%1» — устройство, а не медиафайл, который можно воспроизвести</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть «%1»: %2</translation>
    </message>
    <message>
        <source>There is no audio track to play from here</source>
        <translation>Начиная с этого места нет звуковой дорожки для воспроизведения</translation>
    </message>
    <message>
        <source>The device is not playing</source>
        <translation>Устройство не воспроизводит</translation>
    </message>
    <message>
        <source>The disc cannot be read on track %1 from %2 to %3; that stretch plays as silence</source>
        <extracomment>%1 is the track&apos;s number, %2 and %3 the times in it (minutes:seconds) where the stretch begins and ends</extracomment>
        <translation>Диск не читается на дорожке %1 с %2 до %3; этот участок воспроизводится как тишина</translation>
    </message>
    <message>
        <source>cannot link the CD sound pipeline</source>
        <translation>не удаётся связать звуковой конвейер GStreamer для компакт-диска</translation>
    </message>
    <message>
        <source>the device failed</source>
        <translation>сбой устройства</translation>
    </message>
    <message>
        <source>cannot read the disc</source>
        <translation>не удаётся прочитать диск</translation>
    </message>
    <message>
        <source>not a CD drive or a disc image (.cue, .toc, .nrg, .iso)</source>
        <translation>это не привод компакт-дисков и не образ диска (.cue, .toc, .nrg, .iso)</translation>
    </message>
    <message>
        <source>not a CD drive</source>
        <translation>это не привод компакт-дисков</translation>
    </message>
    <message>
        <source>GStreamer&apos;s playbin element is not installed</source>
        <translation>Элемент playbin из GStreamer не установлен</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>%1 Missing: %2. Most decoders come with the packages gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <extracomment>%1 is GStreamer&apos;s own error text (a sentence), %2 the missing plugins&apos; descriptions, separated by commas</extracomment>
        <translation>%1 Отсутствует: %2. Большинство декодеров входит в пакеты gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly и gstreamer1.0-libav.</translation>
    </message>
    <message>
        <source>it holds no tracks</source>
        <translation>в нём нет ни одного трека</translation>
    </message>
    <message>
        <source>it is longer than the player can count (about 596 hours)</source>
        <translation>длится дольше, чем может отсчитать проигрыватель (около 596 часов)</translation>
    </message>
    <message>
        <source>track %1 ends before it starts (is the data file cut short?)</source>
        <translation>трек %1 заканчивается раньше, чем начинается (файл данных обрезан?)</translation>
    </message>
    <message>
        <source>the cue sheet</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.flac&apos; named by the cue sheet is missing&quot;</extracomment>
        <translation>cue-файл</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>у трека %1 нет INDEX 01</translation>
    </message>
    <message>
        <source>%1 comes before any TRACK line</source>
        <extracomment>%1 is a keyword of the cue sheet (INDEX, PREGAP, POSTGAP)</extracomment>
        <translation>%1 стоит раньше любой строки TRACK</translation>
    </message>
    <message>
        <source>FILE needs a file name and a type (BINARY, WAVE, ...)</source>
        <translation>FILE требует имени файла и типа (BINARY, WAVE, ...)</translation>
    </message>
    <message>
        <source>the FILE line has a word after the type %1: &apos;%2&apos;</source>
        <extracomment>%1 is the file&apos;s type word (BINARY, WAVE, ...), %2 the word after it</extracomment>
        <translation>в строке FILE после типа %1 стоит слово «%2»</translation>
    </message>
    <message>
        <source>a file name holds a &apos;&quot;&apos;</source>
        <translation>имя файла содержит кавычку (&quot;)</translation>
    </message>
    <message>
        <source>TRACK needs a number and a mode (AUDIO, MODE1/2352, ...)</source>
        <translation>TRACK требует номера и режима (AUDIO, MODE1/2352, ...)</translation>
    </message>
    <message>
        <source>track %1 comes before any FILE line</source>
        <translation>трек %1 стоит раньше любой строки FILE</translation>
    </message>
    <message>
        <source>track %1: a disc numbers its tracks from 1 to 99</source>
        <extracomment>%1 is the track&apos;s number as the sheet writes it</extracomment>
        <translation>трек %1: на диске треки нумеруются от 1 до 99</translation>
    </message>
    <message>
        <source>INDEX needs a number from 0 to 99 and a time</source>
        <translation>INDEX требует номера от 0 до 99 и времени</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>строка слишком длинная</translation>
    </message>
    <message>
        <source>a line starts with a quoted word, not a keyword</source>
        <translation>строка начинается со слова в кавычках, а не с ключевого слова</translation>
    </message>
    <message>
        <source>%1 needs a time</source>
        <extracomment>%1 is PREGAP or POSTGAP</extracomment>
        <translation>%1 требует времени</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a cue sheet keyword</source>
        <translation>«%1» — не ключевое слово cue-файла</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>он слишком длинный</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>это не текст</translation>
    </message>
    <message>
        <source>libcue cannot read it</source>
        <translation>libcue не может его прочитать</translation>
    </message>
    <message>
        <source>cannot decode the audio file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the audio file&apos;s name, %2 GStreamer&apos;s reason</extracomment>
        <translation>не удаётся декодировать аудиофайл «%1»: %2</translation>
    </message>
    <message>
        <source>GStreamer lacks the elements to decode audio files</source>
        <translation>в GStreamer нет элементов для декодирования аудиофайлов</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>в нём нет звука</translation>
    </message>
    <message>
        <source>the decoder did not start</source>
        <translation>декодер не запустился</translation>
    </message>
    <message>
        <source>the decoder stopped giving sound</source>
        <translation>декодер перестал выдавать звук</translation>
    </message>
    <message>
        <source>GStreamer could not decode it</source>
        <translation>GStreamer не смог его декодировать</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>аудиофайл «%1», на который ссылается %2, отсутствует</translation>
    </message>
    <message>
        <source>cannot read the audio file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>не удаётся прочитать аудиофайл «%1», на который ссылается %2: %3</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the audio file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>аудиофайл «%1», на который ссылается %2, — не файл</translation>
    </message>
    <message>
        <source>cannot tell the length of the audio file &apos;%1&apos;</source>
        <translation>не удаётся определить длительность аудиофайла «%1»</translation>
    </message>
    <message>
        <source>cannot seek in the audio file &apos;%1&apos;</source>
        <translation>не удаётся перейти к нужному месту в аудиофайле «%1»</translation>
    </message>
    <message>
        <source>the audio file &apos;%1&apos; ends before the sectors played</source>
        <translation>аудиофайл «%1» заканчивается раньше воспроизводимых секторов</translation>
    </message>
    <message>
        <source>track %1 starts where track %2 does</source>
        <extracomment>%1 is a track&apos;s number, %2 the number of the track before it</extracomment>
        <translation>трек %1 начинается там же, где трек %2</translation>
    </message>
    <message>
        <source>the cue sheet&apos;s indexes run backwards at track %1</source>
        <translation>индексы cue-файла идут назад на треке %1</translation>
    </message>
    <message>
        <source>the sector is not on the disc</source>
        <translation>этого сектора нет на диске</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated), %2 why</extracomment>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>not a valid cue sheet: %1</source>
        <translation>неверный cue-файл: %1</translation>
    </message>
    <message>
        <source>not a valid table of contents: %1</source>
        <translation>неверное оглавление: %1</translation>
    </message>
    <message>
        <source>the disc image is damaged: %1</source>
        <translation>образ диска повреждён: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of the cue sheet or table of contents, %2 what is wrong on it</extracomment>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a negative time</source>
        <translation>«%1» — отрицательное время</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time (minutes:seconds:frames)</source>
        <translation>«%1» — не время (минуты:секунды:кадры)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: seconds run from 0 to 59</source>
        <translation>«%1» — не время: секунды идут от 0 до 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: frames run from 0 to 74 (75 to a second)</source>
        <translation>«%1» — не время: кадры идут от 0 до 74 (75 в секунде)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is where in the sheet (as &quot;track 2 in &apos;a.bin&apos;&quot;), %2 what is wrong there</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>track %1</source>
        <extracomment>%1 is a track&apos;s number</extracomment>
        <translation>трек %1</translation>
    </message>
    <message>
        <source>track %1 in &apos;%2&apos;</source>
        <extracomment>%1 is a track&apos;s number, %2 the name of the file its times count in</extracomment>
        <translation>трек %1 в «%2»</translation>
    </message>
    <message>
        <source>track %1 lies past the end of its file &apos;%2&apos;, which holds %3</source>
        <extracomment>%1 is a track&apos;s number, %2 a file&apos;s name, %3 its length as minutes:seconds:frames</extracomment>
        <translation>трек %1 лежит за концом своего файла «%2», в котором %3</translation>
    </message>
    <message>
        <source>the disc is longer than the player can count (about 596 hours)</source>
        <translation>диск длится дольше, чем может отсчитать проигрыватель (около 596 часов)</translation>
    </message>
    <message>
        <source>it holds more than 99 tracks</source>
        <translation>в нём больше 99 треков</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>a folder on its path or the file itself may not be read (permission denied)</source>
        <translation>папку на пути или сам файл читать нельзя (доступ запрещён)</translation>
    </message>
    <message>
        <source>cannot read the disc image</source>
        <translation>не удаётся прочитать образ диска</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <source>the disc image is in use by another player</source>
        <translation>образ диска занят другим проигрывателем</translation>
    </message>
    <message>
        <source>the disc image is not loaded</source>
        <translation>образ диска не загружен</translation>
    </message>
    <message>
        <source>cannot read the disc image: %1</source>
        <extracomment>%1 is libcdio&apos;s reason</extracomment>
        <translation>не удаётся прочитать образ диска: %1</translation>
    </message>
    <message>
        <source>a .bin image is played through its cue sheet, and &apos;%1&apos; is missing</source>
        <extracomment>%1 is the name of the cue sheet looked for beside the .bin</extracomment>
        <translation>образ .bin воспроизводится через свой cue-файл, а «%1» отсутствует</translation>
    </message>
    <message>
        <source>not a valid ISO 9660 image</source>
        <translation>неверный образ ISO 9660</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is missing</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet (&quot;the cue sheet&quot; or &quot;the table of contents&quot;, as translated)</extracomment>
        <translation>файл данных «%1», на который ссылается %2, отсутствует</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos; named by %2: %3</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it, %3 why</extracomment>
        <translation>не удаётся прочитать файл данных «%1», на который ссылается %2: %3</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; named by %2 is not a file</source>
        <extracomment>%1 is the data file&apos;s name, %2 the sheet that names it</extracomment>
        <translation>файл данных «%1», на который ссылается %2, — не файл</translation>
    </message>
    <message>
        <source>cannot read the data file &apos;%1&apos;: %2</source>
        <extracomment>%1 is the data file&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>не удаётся прочитать файл данных «%1»: %2</translation>
    </message>
    <message>
        <source>the data file &apos;%1&apos; ends before the sectors played</source>
        <translation>файл данных «%1» заканчивается раньше воспроизводимых секторов</translation>
    </message>
    <message>
        <source>the table of contents</source>
        <extracomment>the sheet, as in &quot;the audio file &apos;a.wav&apos; named by the table of contents is missing&quot;</extracomment>
        <translation>оглавление</translation>
    </message>
    <message>
        <source>START lies at or past the end of track %1, which is %2 long</source>
        <extracomment>%1 is a track&apos;s number, %2 its length as minutes:seconds:frames</extracomment>
        <translation>START лежит в конце трека %1 или дальше, а длина трека %2</translation>
    </message>
    <message>
        <source>the file ends in the middle of a statement</source>
        <translation>файл обрывается посреди инструкции</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place</source>
        <translation>«%1» стоит не на своём месте</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes</source>
        <extracomment>%1 is a keyword of the table of contents (CATALOG, ISRC, FILE, ...)</extracomment>
        <translation>%1 требует строки в кавычках</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a number</source>
        <translation>«%1» — слишком большое число</translation>
    </message>
    <message>
        <source>%1 needs a time (minutes:seconds:frames)</source>
        <extracomment>%1 is a keyword of the table of contents (PREGAP, INDEX)</extracomment>
        <translation>%1 требует времени (минуты:секунды:кадры)</translation>
    </message>
    <message>
        <source>%1 needs a length</source>
        <extracomment>%1 is a keyword of the table of contents (SILENCE, ZERO)</extracomment>
        <translation>%1 требует длины</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a track mode</source>
        <translation>«%1» — не режим трека</translation>
    </message>
    <message>
        <source>TRACK needs a mode (AUDIO, MODE1, ...)</source>
        <translation>TRACK требует режима (AUDIO, MODE1, ...)</translation>
    </message>
    <message>
        <source>the track&apos;s start (the end of its pregap) is given twice, first on line %1</source>
        <extracomment>%1 is the number of the line that gave it first</extracomment>
        <translation>начало трека (конец его пре-гэпа) указано дважды, впервые в строке %1</translation>
    </message>
    <message>
        <source>NO goes before COPY or PRE_EMPHASIS</source>
        <translation>NO ставится перед COPY или PRE_EMPHASIS</translation>
    </message>
    <message>
        <source>SILENCE is for audio tracks (a data track takes ZERO)</source>
        <translation>SILENCE — для аудиотреков (для трека данных — ZERO)</translation>
    </message>
    <message>
        <source>the length of %1 is zero</source>
        <extracomment>%1 is SILENCE or ZERO</extracomment>
        <translation>длина %1 равна нулю</translation>
    </message>
    <message>
        <source>FIFO reads from a named pipe, which the player does not do</source>
        <translation>FIFO читает из именованного канала, а проигрыватель так не делает</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of place in a track</source>
        <translation>«%1» не на своём месте в треке</translation>
    </message>
    <message>
        <source>track %1 has no FILE, DATAFILE, SILENCE or ZERO</source>
        <translation>у трека %1 нет ни FILE, ни DATAFILE, ни SILENCE, ни ZERO</translation>
    </message>
    <message>
        <source>&apos;#&apos; needs a number of bytes after it</source>
        <translation>после «#» нужно число байтов</translation>
    </message>
    <message>
        <source>%1 needs where to start in the file (0 for its beginning)</source>
        <extracomment>%1 is FILE or AUDIOFILE</extracomment>
        <translation>%1 требует места начала в файле (0 — его начало)</translation>
    </message>
    <message>
        <source>LANGUAGE needs a number</source>
        <translation>LANGUAGE требует номера</translation>
    </message>
    <message>
        <source>%1 needs a string in quotes or { bytes }</source>
        <extracomment>%1 is an item of the CD-Text block (TITLE, PERFORMER, ...)</extracomment>
        <translation>%1 требует строки в кавычках или { байтов }</translation>
    </message>
    <message>
        <source>the file is too large for one</source>
        <translation>файл для этого слишком велик</translation>
    </message>
    <message>
        <source>a string is not closed with &apos;&quot;&apos;</source>
        <translation>строка не закрыта кавычкой (&quot;)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text</source>
        <translation>файл содержит байт, который не является текстом</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Выбрать скин</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>RemoveSkin</source>
        <translation>Убрать скин</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>FFwd</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>PrTrack</source>
        <translation>Пред. трек</translation>
    </message>
    <message>
        <source>Nxttrack</source>
        <translation>След. трек</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the volume is not stored: %1</source>
        <extracomment>%1 is why the volume could not be written to the settings</extracomment>
        <translation>громкость не сохранена: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Stop CD on exit</source>
        <translation>Стоп на выходе</translation>
    </message>
    <message>
        <source>Auto Play after loading</source>
        <translation>Автовоспроизведение</translation>
    </message>
    <message>
        <source>Show track info on the taskbar</source>
        <translation>Трек на панели задач</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Show Tool Tips</source>
        <translation>Показывать подсказки</translation>
    </message>
    <message>
        <source>Seconds on rew/ffwd</source>
        <translation>Секунд на перемотку</translation>
    </message>
    <message>
        <source>Select sound source for volume setting (try it if the volume trackbar doesn&apos;t work)</source>
        <translation>Источник звука для громкости (если ползунок громкости не работает)</translation>
    </message>
    <message>
        <source>Default Skin &amp;&amp; Color</source>
        <translation>Исходный вид</translation>
    </message>
    <message>
        <source>(Requires restarting)</source>
        <translation>(Нужен перезапуск)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Источник звука</translation>
    </message>
    <message>
        <source>Requires restarting</source>
        <translation>Нужен перезапуск</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <translation>%1 (стрелки)</translation>
    </message>
</context>
<context>
    <name>OutsideName</name>
    <message>
        <source>its path goes round a loop of symbolic links</source>
        <translation>его путь зацикливается на символических ссылках</translation>
    </message>
    <message>
        <source>its name is too long for the system</source>
        <translation>его имя слишком длинное для системы</translation>
    </message>
    <message>
        <source>a folder on its path may not be read (permission denied)</source>
        <translation>папку на его пути нельзя прочитать (доступ запрещён)</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>файл не указан</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>имя содержит байт NUL, которого не может быть ни в одном имени файла</translation>
    </message>
    <message>
        <source>the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the name&apos;s length in bytes, %2 the most the system allows</extracomment>
        <translation>длина имени в байтах (%1) больше, чем допускает система (%2)</translation>
    </message>
    <message>
        <source>a part of the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the length in bytes of one folder&apos;s or the file&apos;s name in the path, %2 the most the system allows</extracomment>
        <translation>длина части имени в байтах (%1) больше, чем допускает система (%2)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>не файл</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Недопустимое растровое изображение</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Недопустимое изображение значка</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Недопустимый метафайл</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the picture&apos;s file name, without its dot (jpg)</extracomment>
        <translation>Неизвестное расширение файла изображения (.%1)</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения потока</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s file name</extracomment>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
</context>
<context>
    <name>PlayerHandover</name>
    <message>
        <source>a name handed to the running player must be an absolute file:// URL</source>
        <translation>имя, переданное запущенному проигрывателю, должно быть абсолютным URL file://</translation>
    </message>
    <message>
        <source>only files on this machine open</source>
        <translation>открываются только файлы на этом компьютере</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Не удаётся получить данные «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Недопустимый тип данных для «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the section of the settings file</extracomment>
        <translation>Не удаётся создать ключ %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>Не удаётся сохранить данные «%1»</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Воспроизводится музыка</translation>
    </message>
    <message>
        <source>the desktop offers no way to keep the machine from suspending while it plays</source>
        <translation>окружение рабочего стола не позволяет запретить спящий режим во время воспроизведения</translation>
    </message>
</context>
<context>
    <name>TitleLookup</name>
    <message>
        <source>the answer is larger than %1 MB, the most that is read</source>
        <extracomment>%1 is a number of megabytes</extracomment>
        <translation>ответ превышает предел чтения в %1 МБ</translation>
    </message>
    <message>
        <source>disc ID lookup</source>
        <translation>поиск по идентификатору диска</translation>
    </message>
    <message>
        <source>table of contents lookup</source>
        <translation>поиск по оглавлению диска</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>обложка</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <extracomment>%1 is the time limit in milliseconds</extracomment>
        <translation>нет ответа в течение %1 мс</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>сервер ответил HTTP %1</translation>
    </message>
    <message>
        <source>the answer was cut short (%1 of %2 bytes came)</source>
        <extracomment>%1 is the number of bytes that came, %2 the number the server announced</extracomment>
        <translation>ответ оборвался (получено байт: %1 из %2)</translation>
    </message>
    <message>
        <source>redirected to an address that is not http or https</source>
        <translation>перенаправление на адрес, который не является адресом http или https</translation>
    </message>
    <message>
        <source>redirected from https to plain http</source>
        <translation>перенаправление с https на обычный http</translation>
    </message>
    <message>
        <source>redirected more than %1 times, perhaps in a loop</source>
        <extracomment>%1 is the most redirects that are followed (5)</extracomment>
        <translation>более %1 перенаправлений, возможно, по кругу</translation>
    </message>
    <message>
        <source>the server is busy and its Retry-After cannot be read</source>
        <extracomment>Retry-After is the name of an HTTP header</extracomment>
        <translation>сервер занят, а его заголовок Retry-After не удаётся прочитать</translation>
    </message>
    <message>
        <source>the server is busy for %1 s, longer than a minute</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>сервер занят на %1 с, дольше минуты</translation>
    </message>
    <message>
        <source>not a JPEG or PNG picture of at most %1 x %1 pixels</source>
        <extracomment>%1 is the most pixels a cover may have on each side</extracomment>
        <translation>это не изображение JPEG или PNG размером не более %1 x %1 пикселей</translation>
    </message>
    <message>
        <source>the picture cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>не удаётся записать изображение в %1</translation>
    </message>
    <message>
        <source>the answer cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>не удаётся записать ответ в %1</translation>
    </message>
    <message>
        <source>that the disc is unknown cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>не удаётся записать в %1, что диск неизвестен</translation>
    </message>
    <message>
        <source>the answer is not the service&apos;s JSON</source>
        <translation>ответ не является JSON сервиса</translation>
    </message>
    <message>
        <source>titles of disc %1: %2: %3</source>
        <extracomment>%1 is the disc&apos;s MusicBrainz ID, %2 the step that failed (such as &quot;disc ID lookup&quot;), %3 what happened</extracomment>
        <translation>названия диска %1: %2: %3</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no titles are looked up</source>
        <extracomment>%1 is the name of the setting, such as MusicBrainzServer</extracomment>
        <translation>параметр %1 не является адресом http или https; названия не ищутся</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no covers are looked up</source>
        <extracomment>%1 is the name of the setting, such as CoverArtServer</extracomment>
        <translation>параметр %1 не является адресом http или https; обложки не ищутся</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <source>Track %1</source>
        <translation>Дорожка %1</translation>
    </message>
</context>
</TS>
