<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- A few of the program's texts in English, only for the test that a
     translation reaches the windows. -->
<TS version="2.1" language="en_US" sourcelanguage="el_GR">
<context>
    <name>MainWindow</name>
    <message>
        <source>Απόδοση</source>
        <translation>Odds</translation>
    </message>
    <message>
        <source>η απόδοση του σημείου</source>
        <translation>the odds of the selection</translation>
    </message>
    <message>
        <source>Καθάρισμα ολων</source>
        <translation>Clear everything</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source> ΛΑΘΟΣ</source>
        <translation> ERROR</translation>
    </message>
    <message>
        <source>υπαρχουν αρνητικες τιμες ή χαρακτηρες σε καποια κελια των Αποδοση-Επιστροφη-Προμηθεια.....Διακοπη υπολογισμων</source>
        <translation>Negative values or characters in cells of odds, return or commission.....Calculation stopped</translation>
    </message>
</context>
</TS>
