<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Reproduciendo música</translation>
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
