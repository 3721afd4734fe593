<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>音楽を再生中</translation>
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
