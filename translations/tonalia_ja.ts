<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>SleepInhibitor</name>
    <message>
        <location filename="../frontends/sleep_inhibitor.cpp" line="30"/>
        <source>Playing music</source>
        <translation>音楽を再生中</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <location filename="../frontends/track_notifier.cpp" line="21"/>
        <source>Track %1</source>
        <translation>トラック %1</translation>
    </message>
</context>
</TS>
