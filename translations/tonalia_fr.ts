<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Playing music</source>
        <translation>Lecture de musique en cours</translation>
    </message>
</context>
<context>
    <name>TrackNotifier</name>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
</context>
</TS>
