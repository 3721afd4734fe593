<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Odtwarzanie muzyki</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <source>Track %1</source>
        <translation>Utwór %1</translation>
    </message>
</context>
</TS>
