<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Reproduzindo música</translation>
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
