<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
