<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="sk">
<context>
    <name>AttendanceSqlModel</name>
    <message>
        <source>POH</source>
        <translation>POH</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Odprac.</source>
        <translation>Gearb.</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>EM</translation>
    </message>
    <message>
        <source>stravných lístkov</source>
        <translation>Essensmarken</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Mittag</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu (denné saldo)</source>
        <translation>Differenz zum Tagessoll (Tagessaldo)</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>AZK</translation>
    </message>
    <message>
        <source>Konto pracovného času</source>
        <translation>Arbeitszeitkonto</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Ausbezahlt</translation>
    </message>
    <message>
        <source>Preplatený nadčas</source>
        <translation>Ausbezahlte Überstunden</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Verfallen</translation>
    </message>
    <message>
        <source>Zrušený nadčas</source>
        <translation>Verfallene Überstunden</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Unterbrechungen</translation>
    </message>
    <message>
        <source>Príplatok</source>
        <translation>Zuschlag</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>kein Arbeitsverhältnis</translation>
    </message>
    <message>
        <source>Sviatok: %1</source>
        <translation>Feiertag: %1</translation>
    </message>
    <message>
        <source>Denný fond: %1</source>
        <translation>Tagessoll: %1</translation>
    </message>
    <message>
        <source>Okrem zobrazenej hodnoty %1 (ktorá bola doplnená, aby bol splnený denný fond) je odpočítaná aj hodnota %2</source>
        <translation>Neben dem angezeigten Wert %1 (der ergänzt wurde, um das Tagessoll zu erfüllen) wird auch %2 abgezogen</translation>
    </message>
</context>
<context>
    <name>ComboModelBranches</name>
    <message>
        <source>- bez strediska -</source>
        <translation>- bez strediska -</translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation>- žiadna -</translation>
    </message>
</context>
<context>
    <name>ComboModelGroups</name>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation>- keine -</translation>
    </message>
</context>
<context>
    <name>ComboModelInters</name>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
</context>
<context>
    <name>ComboModelPeople</name>
    <message>
        <source>- všetci -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>FundsStatusModel</name>
    <message>
        <source>Fond</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>InterSumModel</name>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Gesamtzeit</translation>
    </message>
</context>
<context>
    <name>PresentPeopleModel</name>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>neuznané</source>
        <translation>nicht anerkannt</translation>
    </message>
    <message>
        <source>zaokrúhlenie</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>penalizácia</source>
        <translation>Strafabzug</translation>
    </message>
    <message>
        <source>posun</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>bez zaokrúhľovania</source>
        <translation>ohne Rundung</translation>
    </message>
    <message>
        <source>minúta</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>5 minút</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>15 minút</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 minút</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>hodina</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch</source>
        <translation>die Anwesenheit kann nicht bearbeitet werden, weil spätere Monate abgeschlossen sind</translation>
    </message>
    <message>
        <source>zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>brigádnik</source>
        <translation>Aushilfe</translation>
    </message>
    <message>
        <source>agentúrny zamestnanec</source>
        <translation>Leiharbeitnehmer</translation>
    </message>
    <message>
        <source>dohodár</source>
        <translation>Vertragsmitarbeiter</translation>
    </message>
    <message>
        <source>Dohoda o brigádnickej práci študenta</source>
        <translation>Vereinbarung über studentische Aushilfsarbeit</translation>
    </message>
    <message>
        <source>Dohoda o pracovnej činnosti</source>
        <translation>Vereinbarung über eine Arbeitstätigkeit</translation>
    </message>
    <message>
        <source>Dohoda o vykonaní práce</source>
        <translation>Vereinbarung über eine Arbeitsleistung</translation>
    </message>
    <message>
        <source>P V</source>
        <translation>P frei</translation>
    </message>
    <message>
        <source>POH = Pohotovosť</source>
        <translation>POH = Bereitschaft</translation>
    </message>
</context>
</TS>
