<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>ComboModelBranches</name>
    <message>
        <source>- bez strediska -</source>
        <translation>- without center -</translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation>- none -</translation>
    </message>
</context>
<context>
    <name>ComboModelGroups</name>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation>- none -</translation>
    </message>
</context>
<context>
    <name>ComboModelInters</name>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
</context>
<context>
    <name>ComboModelPeople</name>
    <message>
        <source>- všetci -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>FundsStatusModel</name>
    <message>
        <source>Fond</source>
        <translation>Fund</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>neuznané</source>
        <translation>unrecognised</translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation>rounding</translation>
    </message>
    <message>
        <source>penalizácia</source>
        <translation>penalty</translation>
    </message>
    <message>
        <source>posun</source>
        <translation>adjustment</translation>
    </message>
    <message>
        <source>bez zaokrúhľovania</source>
        <translation>no rounding</translation>
    </message>
    <message>
        <source>minúta</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>5 minút</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>15 minút</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minút</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>hodina</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch</source>
        <translation>the attendance cannot be edited because the attendance of later months is closed</translation>
    </message>
    <message>
        <source>zamestnanec</source>
        <translation>employee</translation>
    </message>
    <message>
        <source>brigádnik</source>
        <translation>temporary worker</translation>
    </message>
    <message>
        <source>agentúrny zamestnanec</source>
        <translation>agency employee</translation>
    </message>
    <message>
        <source>dohodár</source>
        <translation>contract worker</translation>
    </message>
    <message>
        <source>Dohoda o brigádnickej práci študenta</source>
        <translation>Student work agreement</translation>
    </message>
    <message>
        <source>Dohoda o pracovnej činnosti</source>
        <translation>Agreement on work activity</translation>
    </message>
    <message>
        <source>Dohoda o vykonaní práce</source>
        <translation>Agreement on work performance</translation>
    </message>
    <message>
        <source>P V</source>
        <translation>P off</translation>
    </message>
    <message>
        <source>POH = Pohotovosť</source>
        <translation>POH = Standby</translation>
    </message>
</context>
</TS>
