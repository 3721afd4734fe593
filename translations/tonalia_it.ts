<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 (Build %2: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Build %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 Beta </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total physical memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tonalia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayTexts</name>
    <message>
        <source>Select a skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suported Skins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Play : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track [%1] %2   %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported media files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midi Files (*.mid; *.rmi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CD drive is still in use by another program; open the file again once it is free</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to change mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to change position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag slider to change volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total play time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RemoveSkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFwd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrTrack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nxttrack</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop CD on exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Play after loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show track info on the taskbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tool Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds on rew/ffwd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sound source for volume setting (try it if the volume trackbar doesn&apos;t work)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Skin &amp;&amp; Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Requires restarting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires restarting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Riproduzione di musica in corso</translation>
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
