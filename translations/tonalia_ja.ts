<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 (Build %2: %3)</source>
        <translation>%1 (ビルド %2: %3)</translation>
    </message>
    <message>
        <source>%1 (Build %2)</source>
        <translation>%1 (ビルド %2)</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Version %1 Beta </source>
        <translation>バージョン %1 β </translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Total memory</source>
        <translation>総メモリ</translation>
    </message>
    <message>
        <source>Program information</source>
        <translation>プログラム情報</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>Total physical memory</source>
        <translation>物理メモリの合計</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>キャラクター</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tonalia</source>
        <translation>Tonalia について</translation>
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
        <translation>使い方: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]
オーディオ CD とメディアファイルのための小さなプレーヤーです。

  --drive PATH   ドライブ PATH (/dev/sr0 など) の CD、またはディスクイメージ
                 PATH (.cue、.toc、.nrg、.iso) を再生します。指定しないときは
                 最初の CD ドライブを、ドライブがなければデモディスクを使います
  FILE           ディスクイメージまたはドライブ (--drive と同じ)、cdda:// または
                 file:// の URL、またはファイルモードで再生するメディアファイル
  --no-lookup    CD-Text のないディスクのタイトルを MusicBrainz で調べません
                 (調べるとディスクの ID がサーバーに送られます)
  --new-instance すでに動いているプレーヤーがあっても、別のプレーヤーを起動します
  --help         このヘルプを表示して終了します
  --version      バージョンを表示して終了します

ツールキットのオプションも使えます:
-platform NAME, -style NAME, -stylesheet FILE, -display DISPLAY,
-geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,
-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH,
-plugin NAME, -session ID, -reverse, -widgetcount.
</translation>
    </message>
    <message>
        <source>option &apos;--drive&apos; needs a path</source>
        <translation>オプション “--drive” にはパスが必要です</translation>
    </message>
    <message>
        <source>Try &apos;tonalia --help&apos; for more information.</source>
        <translation>詳しくは “tonalia --help” を実行してください。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file, drive or URL as it was named on the command line, %2 why it cannot be opened</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <extracomment>%1 is a file named on the command line</extracomment>
        <translation>%1: そのようなファイルはありません</translation>
    </message>
    <message>
        <source>%1: %2, not a CD drive, a disc image or a media file</source>
        <extracomment>%1 is a name given on the command line, %2 what it is (&quot;a folder&quot;, &quot;a named pipe&quot;, &quot;a device&quot;, &quot;a socket&quot;)</extracomment>
        <translation>%1: %2で、CD ドライブでもディスクイメージでもメディアファイルでもありません</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as it was typed, such as --volume</extracomment>
        <translation>不明なオプション “%1”</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; and %2 more are left out</source>
        <extracomment>%1 is the first name left out, %2 how many more are (at least one)</extracomment>
        <translation>一度に再生できるディスクまたはファイルは 1 つだけです。“%1” ほか %2 件は開きません</translation>
    </message>
    <message>
        <source>one disc or file plays at a time; &apos;%1&apos; is left out</source>
        <extracomment>%1 is the one name left out</extracomment>
        <translation>一度に再生できるディスクまたはファイルは 1 つだけです。“%1” は開きません</translation>
    </message>
    <message>
        <source>the player already running does not answer; it opens what it was given once it does (tonalia --new-instance starts a player of its own)</source>
        <translation>すでに動いているプレーヤーが応答しません。応答しだい、渡されたものを開きます (tonalia --new-instance で別のプレーヤーを起動できます)</translation>
    </message>
</context>
<context>
    <name>DisplayTexts</name>
    <message>
        <source>Select a skin</source>
        <translation>スキンを選択</translation>
    </message>
    <message>
        <source>Suported Skins</source>
        <translation>対応スキン</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>ディスクなし</translation>
    </message>
    <message>
        <source>Data Disk</source>
        <translation>データCD</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Loading... </source>
        <translation>読み込み中... </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Track: </source>
        <translation>曲: </translation>
    </message>
    <message>
        <source>Drive in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>File Mode</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Total Play : %1</source>
        <translation>合計 %1</translation>
    </message>
    <message>
        <source>Track [%1] %2   %3%</source>
        <translation>トラック [%1] %2   %3%</translation>
    </message>
    <message>
        <source>Supported media files </source>
        <translation>対応メディアファイル </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Wave ファイル (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid; *.rmi)</source>
        <translation>MIDI ファイル (*.mid; *.rmi)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>The CD drive is still in use by another program; open the file again once it is free</source>
        <translation>CD ドライブはまだ別のプログラムが使用中です。空いたらもう一度ファイルを開いてください</translation>
    </message>
    <message numerus="yes">
        <source>%n Tracks</source>
        <translation>
            <numerusform>%n 曲</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LaunchArgument</name>
    <message>
        <source>only files on this machine and CD drives open, not %1:// addresses</source>
        <extracomment>%1 is the scheme of an address, such as http or smb</extracomment>
        <translation>開けるのはこのコンピューター上のファイルと CD ドライブだけで、%1:// のアドレスは開けません</translation>
    </message>
    <message>
        <source>not a URL that can be read</source>
        <translation>読み取れる URL ではありません</translation>
    </message>
    <message>
        <source>names a file on another machine (%1); only files on this one open</source>
        <extracomment>%1 is the name of the other machine</extracomment>
        <translation>別のコンピューター (%1) 上のファイルを指しています。開けるのはこのコンピューター上のファイルだけです</translation>
    </message>
    <message>
        <source>names no file</source>
        <translation>ファイルを指していません</translation>
    </message>
    <message>
        <source>names no drive</source>
        <translation>ドライブを指していません</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select track</source>
        <translation>トラックを選択</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>取り出し</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Click to change mode</source>
        <translation>クリックで表示を切り替え</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>ウィンドウを最小化</translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation>モード切り替え</translation>
    </message>
    <message>
        <source>Click to change position</source>
        <translation>クリックで再生位置を変更</translation>
    </message>
    <message>
        <source>Drag slider to change volume</source>
        <translation>スライダーをドラッグして音量を調整</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>no disc</source>
        <translation>ディスクなし</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>スキン</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Track information</source>
        <translation>トラック情報</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>トラック数</translation>
    </message>
    <message>
        <source>Total play time</source>
        <translation>総再生時間</translation>
    </message>
    <message>
        <source>Status lamp</source>
        <translation>状態ランプ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック一覧</translation>
    </message>
</context>
<context>
    <name>MediaDevice</name>
    <message>
        <source>There is no disc in the drive</source>
        <translation>ドライブにディスクがありません</translation>
    </message>
    <message>
        <source>The specified track does not exist</source>
        <translation>指定したトラックは存在しません</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command</source>
        <translation>指定したパラメーターはこのコマンドの範囲外です</translation>
    </message>
    <message>
        <source>The sound output failed</source>
        <translation>音声出力に失敗しました</translation>
    </message>
    <message>
        <source>there is no CD drive</source>
        <translation>CD ドライブがありません</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>the drive is in use by another program</source>
        <translation>ドライブは別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>cannot open the drive: %1</source>
        <translation>ドライブを開けません: %1</translation>
    </message>
    <message>
        <source>the drive did not open its tray: %1</source>
        <translation>ドライブのトレイが開きませんでした: %1</translation>
    </message>
    <message>
        <source>the drive did not close its tray: %1</source>
        <translation>ドライブのトレイが閉じませんでした: %1</translation>
    </message>
    <message>
        <source>cannot read the drive</source>
        <translation>ドライブを読み取れません</translation>
    </message>
    <message>
        <source>no disc in the drive</source>
        <translation>ドライブにディスクがありません</translation>
    </message>
    <message>
        <source>cannot read the disc: %1</source>
        <translation>ディスクを読み取れません: %1</translation>
    </message>
    <message>
        <source>The device is not paused</source>
        <translation>デバイスは一時停止していません</translation>
    </message>
    <message>
        <source>The device could not start playing</source>
        <translation>デバイスが再生を開始できませんでした</translation>
    </message>
    <message>
        <source>The file cannot be positioned</source>
        <translation>このファイルでは再生位置を変更できません</translation>
    </message>
    <message>
        <source>The MCI device the system is using does not support the specified command</source>
        <translation>システムが使用しているデバイスはこのコマンドに対応していません</translation>
    </message>
    <message>
        <source>The file did not open within the time allowed</source>
        <translation>ファイルが制限時間内に開きませんでした</translation>
    </message>
    <message>
        <source>Cannot open %1: not a disc this player plays</source>
        <translation>%1 を開けません: このプレーヤーで再生できるディスクではありません</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>デバイスが開かれていません</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>不明なエラーコード</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing: there is no file of that name</source>
        <translation>“%1” が見つかりません: その名前のファイルはありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a media file that can be played</source>
        <translation>“%1” は再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file, not a media file that can be played</source>
        <translation>“%1” はファイルではないため、再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a named pipe, not a media file that can be played</source>
        <translation>“%1” は名前付きパイプで、再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a media file that can be played</source>
        <translation>“%1” はフォルダーで、再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a socket, not a media file that can be played</source>
        <translation>“%1” はソケットで、再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device, not a media file that can be played</source>
        <translation>“%1” はデバイスで、再生できるメディアファイルではありません</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>“%1” を開けません: %2</translation>
    </message>
    <message>
        <source>There is no audio track to play from here</source>
        <translation>ここから再生できるオーディオトラックがありません</translation>
    </message>
    <message>
        <source>The device is not playing</source>
        <translation>デバイスは再生中ではありません</translation>
    </message>
    <message>
        <source>The disc cannot be read on track %1 from %2 to %3; that stretch plays as silence</source>
        <extracomment>%1 is the track&apos;s number, %2 and %3 the times in it (minutes:seconds) where the stretch begins and ends</extracomment>
        <translation>トラック %1 の %2 から %3 までディスクを読み取れません。この部分は無音で再生されます</translation>
    </message>
    <message>
        <source>cannot link the CD sound pipeline</source>
        <translation>CD の音声用 GStreamer パイプラインを接続できません</translation>
    </message>
    <message>
        <source>the device failed</source>
        <translation>デバイスでエラーが発生しました</translation>
    </message>
    <message>
        <source>cannot read the disc</source>
        <translation>ディスクを読み取れません</translation>
    </message>
    <message>
        <source>not a CD drive or a disc image (.cue, .toc, .nrg, .iso)</source>
        <translation>CD ドライブでもディスクイメージ (.cue, .toc, .nrg, .iso) でもありません</translation>
    </message>
    <message>
        <source>not a CD drive</source>
        <translation>CD ドライブではありません</translation>
    </message>
    <message>
        <source>GStreamer&apos;s playbin element is not installed</source>
        <translation>GStreamer の playbin 要素がインストールされていません</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>ファイル名が無効です</translation>
    </message>
    <message>
        <source>%1 Missing: %2. Most decoders come with the packages gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and gstreamer1.0-libav.</source>
        <extracomment>%1 is GStreamer&apos;s own error text (a sentence), %2 the missing plugins&apos; descriptions, separated by commas</extracomment>
        <translation>%1 不足しているもの: %2。ほとんどのデコーダーは gstreamer1.0-plugins-bad、gstreamer1.0-plugins-ugly、gstreamer1.0-libav パッケージに含まれています。</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>スキンを選択</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>RemoveSkin</source>
        <translation>スキンを解除</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>取り出し</translation>
    </message>
    <message>
        <source>Rew</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>FFwd</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>PrTrack</source>
        <translation>前の曲</translation>
    </message>
    <message>
        <source>Nxttrack</source>
        <translation>次の曲</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>the volume is not stored: %1</source>
        <extracomment>%1 is why the volume could not be written to the settings</extracomment>
        <translation>音量を保存できません: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Stop CD on exit</source>
        <translation>終了時に停止</translation>
    </message>
    <message>
        <source>Auto Play after loading</source>
        <translation>読み込み後に自動再生</translation>
    </message>
    <message>
        <source>Show track info on the taskbar</source>
        <translation>タスクバーに曲情報を表示</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Show Tool Tips</source>
        <translation>ツールチップを表示</translation>
    </message>
    <message>
        <source>Seconds on rew/ffwd</source>
        <translation>早送り/巻き戻しの秒数</translation>
    </message>
    <message>
        <source>Select sound source for volume setting (try it if the volume trackbar doesn&apos;t work)</source>
        <translation>音量の音源（スライダー不調時に）</translation>
    </message>
    <message>
        <source>Default Skin &amp;&amp; Color</source>
        <translation>既定の外観</translation>
    </message>
    <message>
        <source>(Requires restarting)</source>
        <translation>（再起動が必要）</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>音源</translation>
    </message>
    <message>
        <source>Requires restarting</source>
        <translation>再起動が必要</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <translation>%1（矢印）</translation>
    </message>
</context>
<context>
    <name>OutsideName</name>
    <message>
        <source>its path goes round a loop of symbolic links</source>
        <translation>パスがシンボリックリンクのループになっています</translation>
    </message>
    <message>
        <source>its name is too long for the system</source>
        <translation>名前がシステムには長すぎます</translation>
    </message>
    <message>
        <source>a folder on its path may not be read (permission denied)</source>
        <translation>パスの途中のフォルダーを読み取れません (アクセスが拒否されました)</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>ファイルが指定されていません</translation>
    </message>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>名前に NUL バイトが含まれています。ファイル名には含められません</translation>
    </message>
    <message>
        <source>the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the name&apos;s length in bytes, %2 the most the system allows</extracomment>
        <translation>名前が %1 バイトあり、システムの上限 (%2) を超えています</translation>
    </message>
    <message>
        <source>a part of the name is %1 bytes long, longer than the system allows (%2)</source>
        <extracomment>%1 is the length in bytes of one folder&apos;s or the file&apos;s name in the path, %2 the most the system allows</extracomment>
        <translation>名前の一部が %1 バイトあり、システムの上限 (%2) を超えています</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ファイルではありません</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>ビットマップ画像が無効です</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>アイコン画像が無効です</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>メタファイルが無効です</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the picture&apos;s file name, without its dot (jpg)</extracomment>
        <translation>不明な画像ファイルの拡張子です (.%1)</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>ストリームの読み取りエラー</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s file name</extracomment>
        <translation>ファイル %1 を開けません</translation>
    </message>
</context>
<context>
    <name>PlayerHandover</name>
    <message>
        <source>a name handed to the running player must be an absolute file:// URL</source>
        <translation>動いているプレーヤーに渡す名前は、絶対パスの file:// URL でなければなりません</translation>
    </message>
    <message>
        <source>only files on this machine open</source>
        <translation>開けるのはこのコンピューター上のファイルだけです</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>“%1” のデータを取得できませんでした</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>“%1” のデータ型が無効です</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <extracomment>%1 is the section of the settings file</extracomment>
        <translation>キー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1 is the name of the setting</extracomment>
        <translation>“%1” のデータを設定できませんでした</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>音楽を再生中</translation>
    </message>
    <message>
        <source>the desktop offers no way to keep the machine from suspending while it plays</source>
        <translation>デスクトップには再生中にコンピューターのサスペンドを防ぐ手段がありません</translation>
    </message>
</context>
<context>
    <name>TitleLookup</name>
    <message>
        <source>the answer is larger than %1 MB, the most that is read</source>
        <extracomment>%1 is a number of megabytes</extracomment>
        <translation>応答が読み込みの上限 %1 MB を超えています</translation>
    </message>
    <message>
        <source>disc ID lookup</source>
        <translation>ディスク ID の検索</translation>
    </message>
    <message>
        <source>table of contents lookup</source>
        <translation>目次情報 (TOC) の検索</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>カバーアート</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <extracomment>%1 is the time limit in milliseconds</extracomment>
        <translation>%1 ms 以内に応答がありません</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <extracomment>%1 is the HTTP status code, such as 500</extracomment>
        <translation>サーバーが HTTP %1 を返しました</translation>
    </message>
    <message>
        <source>the answer was cut short (%1 of %2 bytes came)</source>
        <extracomment>%1 is the number of bytes that came, %2 the number the server announced</extracomment>
        <translation>応答が途中で切れました (%2 バイト中 %1 バイトを受信)</translation>
    </message>
    <message>
        <source>redirected to an address that is not http or https</source>
        <translation>http でも https でもないアドレスへリダイレクトされました</translation>
    </message>
    <message>
        <source>redirected from https to plain http</source>
        <translation>https から暗号化なしの http へリダイレクトされました</translation>
    </message>
    <message>
        <source>redirected more than %1 times, perhaps in a loop</source>
        <extracomment>%1 is the most redirects that are followed (5)</extracomment>
        <translation>%1 回を超えてリダイレクトされました (ループしている可能性があります)</translation>
    </message>
    <message>
        <source>the server is busy and its Retry-After cannot be read</source>
        <extracomment>Retry-After is the name of an HTTP header</extracomment>
        <translation>サーバーが混雑しており、Retry-After を読み取れません</translation>
    </message>
    <message>
        <source>the server is busy for %1 s, longer than a minute</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>サーバーは %1 秒間混雑しています (1 分を超えます)</translation>
    </message>
    <message>
        <source>not a JPEG or PNG picture of at most %1 x %1 pixels</source>
        <extracomment>%1 is the most pixels a cover may have on each side</extracomment>
        <translation>%1 x %1 ピクセル以下の JPEG または PNG 画像ではありません</translation>
    </message>
    <message>
        <source>the picture cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>画像を %1 に書き込めません</translation>
    </message>
    <message>
        <source>the answer cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>応答を %1 に書き込めません</translation>
    </message>
    <message>
        <source>that the disc is unknown cannot be written to %1</source>
        <extracomment>%1 is the folder of the cache</extracomment>
        <translation>ディスクが不明であることを %1 に書き込めません</translation>
    </message>
    <message>
        <source>the answer is not the service&apos;s JSON</source>
        <translation>応答がサービスの JSON ではありません</translation>
    </message>
    <message>
        <source>titles of disc %1: %2: %3</source>
        <extracomment>%1 is the disc&apos;s MusicBrainz ID, %2 the step that failed (such as &quot;disc ID lookup&quot;), %3 what happened</extracomment>
        <translation>ディスク %1 のタイトル: %2: %3</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no titles are looked up</source>
        <extracomment>%1 is the name of the setting, such as MusicBrainzServer</extracomment>
        <translation>設定 %1 は http または https のアドレスではありません。タイトルは検索しません</translation>
    </message>
    <message>
        <source>the setting %1 is not an http or https address; no covers are looked up</source>
        <extracomment>%1 is the name of the setting, such as CoverArtServer</extracomment>
        <translation>設定 %1 は http または https のアドレスではありません。カバーアートは検索しません</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <source>Track %1</source>
        <translation>トラック %1</translation>
    </message>
</context>
</TS>
