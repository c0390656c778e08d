<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="sk">
<context>
    <name>AttendanceSqlModel</name>
    <message>
        <source>POH</source>
        <translation>BER</translation>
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
        <translation>- ohne Standort -</translation>
    </message>
    <message>
        <source>- žiadna -</source>
        <translation>- keine -</translation>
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
    <name>PlanModel</name>
    <message>
        <source>voľný deň</source>
        <translation>Freier Tag</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>nenaplánovaný deň</source>
        <translation>Ungeplanter Tag</translation>
    </message>
    <message>
        <source>neukončený deň</source>
        <translation>Unvollständiger Tag</translation>
    </message>
    <message>
        <source>neprepočítaný deň</source>
        <translation>Nicht berechneter Tag</translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>Kein Arbeitsverhältnis</translation>
    </message>
    <message>
        <source>Chyba v plánovaní</source>
        <translation>Planungsfehler</translation>
    </message>
    <message>
        <source>mimoevidenčný stav</source>
        <translation>Ruhendes Arbeitsverhältnis</translation>
    </message>
    <message>
        <source>Zostatok fondu %1 k %2 [%3]</source>
        <translation>Stand des Kontos %1 am %2 [%3]</translation>
    </message>
    <message>
        <source>Pracovných dní: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Sviatkov: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Dní pre plánovanie: &lt;b&gt;%3&lt;/b&gt; </source>
        <translation>Arbeitstage: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Feiertage: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Zu planende Tage: &lt;b&gt;%3&lt;/b&gt; </translation>
    </message>
    <message>
        <source>Naplánovaných pracovných dní: %1</source>
        <translation>Geplante Arbeitstage: %1</translation>
    </message>
    <message>
        <source>Referenčný fond: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Pracovných dní: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Sviatkov: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Dní pre plánovanie: &lt;b&gt;%4&lt;/b&gt;</source>
        <translation>Referenzsoll: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Arbeitstage: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Feiertage: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Zu planende Tage: &lt;b&gt;%4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;[%1] %2&lt;/b&gt;&lt;br /&gt;Stredisko: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Skupina: &lt;b&gt;%4&lt;/b&gt;&lt;br /&gt;Referenčný fond: &lt;b&gt;%5&lt;/b&gt;&lt;br /&gt;Fond: &lt;b&gt;%6&lt;/b&gt;&lt;br /&gt;Plán: &lt;b&gt;%7&lt;/b&gt;&lt;br /&gt;Rozdiel: &lt;b&gt;%8&lt;/b&gt;</source>
        <translation>&lt;b&gt;[%1] %2&lt;/b&gt;&lt;br /&gt;Standort: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Gruppe: &lt;b&gt;%4&lt;/b&gt;&lt;br /&gt;Referenzsoll: &lt;b&gt;%5&lt;/b&gt;&lt;br /&gt;Soll: &lt;b&gt;%6&lt;/b&gt;&lt;br /&gt;Plan: &lt;b&gt;%7&lt;/b&gt;&lt;br /&gt;Differenz: &lt;b&gt;%8&lt;/b&gt;</translation>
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
    <message>
        <source>Nedodržaný odpočinok</source>
        <translation>Ruhetage nicht eingehalten</translation>
    </message>
    <message>
        <source>Nedodržaná prestávka medzi zmenami</source>
        <translation>Ruhezeit zwischen den Schichten nicht eingehalten</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Povolené sekcie na základe priradených atribútov k zamestnancovi a priradených atribútov k sekciám na stredisku</source>
        <translation>Erlaubte Bereiche nach den Merkmalen des Mitarbeiters und der Bereiche des Standorts</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Art des Arbeitsverhältnisses</translation>
    </message>
    <message>
        <source>R. fond</source>
        <translation>Ref.-Soll</translation>
    </message>
    <message>
        <source>Referenčný fond (referenčný denný fond definovaný v skupine vynásobený počtom dní pre plánovanie)</source>
        <translation>Referenzsoll (das Referenz-Tagessoll der Gruppe mal die Zahl der zu planenden Tage)</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Súčet denných fondov v mesiaci</source>
        <translation>Summe der Tagessollzeiten des Monats</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Súčet plánovaných denných fondov v mesiaci</source>
        <translation>Summe der geplanten Tagessollzeiten des Monats</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Rozdiel plánu a fondu</source>
        <translation>Differenz zwischen Plan und Soll</translation>
    </message>
    <message>
        <source>Ž</source>
        <translation>A</translation>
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
        <translation>Abzug</translation>
    </message>
    <message>
        <source>posun</source>
        <translation>Korrektur</translation>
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
        <translation>Studentischer Aushilfsvertrag</translation>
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
        <translation>BER = Bereitschaft</translation>
    </message>
    <message>
        <source>bez plánu</source>
        <translation>ohne Plan</translation>
    </message>
</context>
<context>
    <name>RequestsModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Begründung</translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation>Geschlossen von</translation>
    </message>
    <message>
        <source>Uzavreté</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Vyjadrenie</source>
        <translation>Stellungnahme</translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>ganzer Tag</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>halber Tag</translation>
    </message>
    <message>
        <source>časový úsek</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Potvrdená</source>
        <translation>Genehmigt</translation>
    </message>
    <message>
        <source>Zamietnutá</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>nová</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>Genehmigt</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>Storniert</translation>
    </message>
</context>
<context>
    <name>RequestsRepository</name>
    <message>
        <source>vytvorená</source>
        <translation>erstellt</translation>
    </message>
    <message>
        <source>upravená</source>
        <translation>angepasst</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>storniert</translation>
    </message>
    <message>
        <source>V dochádzkovom systéme bola %1 žiadanka</source>
        <translation>Im Anwesenheitssystem wurde ein %1 Antrag</translation>
    </message>
    <message>
        <source>Vyjadrenie:
%1

</source>
        <translation>Äusserung:
%1

</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy</source>
        <translation>Das Schreiben in die Datenbank ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Zlyhalo overenie zápisu do databázy</source>
        <translation>Das Schreiben in die Datenbank konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>Žiadanka je už uzavretá</source>
        <translation>Der Antrag ist bereits geschlossen</translation>
    </message>
    <message>
        <source>Dochádzka v časovom rozsahu žiadanky je uzavretá</source>
        <translation>Die Anwesenheit im Zeitraum des Antrags ist abgeschlossen</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti.</source>
        <translation>Ein Antrag kann nicht mehr storniert werden, wenn sein Zeitraum bereits begonnen hat.</translation>
    </message>
    <message>
        <source>Dňa %1 už v rovnakom čase začína iné prerušenie</source>
        <translation>Am %1 beginnt zur selben Zeit bereits eine andere Unterbrechung</translation>
    </message>
    <message>
        <source>&apos;Dátum - do&apos; nemôže byť menší ako &apos;Dátum - od&apos;!</source>
        <translation>Das Ende darf nicht vor dem Beginn liegen!</translation>
    </message>
</context>
<context>
    <name>WebWorker</name>
    <message>
        <source>Nepodarilo sa pripojiť k databáze!&lt;br /&gt;&lt;br /&gt;&lt;b&gt;ERROR:&lt;/b&gt; %1</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen!&lt;br /&gt;&lt;br /&gt;&lt;b&gt;ERROR:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Mimo pracovný pomer!</source>
        <translation>Ihr Arbeitsverhältnis ist beendet!</translation>
    </message>
    <message>
        <source>prihlásenie</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Pre vstup do dochádzkového systému sa vyžaduje prihlásenie</source>
        <translation>Melden Sie sich an, um die Zeiterfassung zu nutzen</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca / e-mail správcu</source>
        <translation>Personalnummer / E-Mail des Administrators</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Prihlásenie</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Bol dosiahnutý limit neplatných pokusov o prihlásenie - prístup je blokovaný na %1min!, </source>
        <translation>Zu viele fehlgeschlagene Anmeldeversuche - der Zugang ist für %1 Min. gesperrt!</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje sú nesprávne!</source>
        <translation>Die Anmeldedaten sind falsch!</translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Dochádzka zamestnancov</source>
        <translation>Anwesenheit der Mitarbeiter</translation>
    </message>
    <message>
        <source>Prezeranie</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Prezeranie dochádzky</source>
        <translation>Anwesenheit ansehen</translation>
    </message>
    <message>
        <source>Zápis</source>
        <translation>Buchen</translation>
    </message>
    <message>
        <source>Zápis dochádzky</source>
        <translation>Zeit buchen</translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation>Anträge</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plán dochádzky</source>
        <translation>Dienstplan</translation>
    </message>
    <message>
        <source>Strava</source>
        <translation>Verpflegung</translation>
    </message>
    <message>
        <source>Prihlásený</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Zmeniť heslo</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Odhlásiť</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Jazyk sa nepodarilo zmeniť na %1!</source>
        <translation>Die Sprache konnte nicht auf %1 umgestellt werden!</translation>
    </message>
    <message>
        <source>Slovenský</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Anglický</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Nemecký</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Zobraziť sekundy</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Nastavenie jazyka sa nepodarilo uložiť!</source>
        <translation>Die Spracheinstellung konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Nastavenia boli zmenené</source>
        <translation>Die Einstellungen wurden geändert</translation>
    </message>
    <message>
        <source>Verzia</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte dostatočné oprávnenia!</source>
        <translation>Sie sind nicht berechtigt, diese Seite anzuzeigen!</translation>
    </message>
    <message>
        <source>Požadovaná stránka nebola nájdená!</source>
        <translation>Die angeforderte Seite wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Nešpecifikovaná chyba!</source>
        <translation>Unbekannter Fehler!</translation>
    </message>
    <message>
        <source>Chyba %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Neoprávnený prístup</source>
        <translation>Unberechtigter Zugriff</translation>
    </message>
    <message>
        <source>Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!</source>
        <translation>Sie sind nicht berechtigt, diese Seite anzuzeigen!</translation>
    </message>
    <message>
        <source>Stránka neexistuje!</source>
        <translation>Die Seite existiert nicht!</translation>
    </message>
    <message>
        <source>Neimplementovaná entita!</source>
        <translation>Diese Funktion ist nicht verfügbar!</translation>
    </message>
    <message>
        <source>Aktuálne heslo</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Nové heslo</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Zopakovať heslo</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Zmena hesla</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Požadovaná stránka &apos;%1&apos; nebola nájdená!</source>
        <translation>Die angeforderte Seite &apos;%1&apos; wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Hlavná stránka</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Vyberte si z ponuky požadovanú akciu</source>
        <translation>Wählen Sie die gewünschte Aktion</translation>
    </message>
    <message>
        <source>Všetky 3 údaje sú povinné!</source>
        <translation>Alle 3 Angaben sind erforderlich!</translation>
    </message>
    <message>
        <source>Nové heslá sa nezhodujú!</source>
        <translation>Die neuen Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Staré heslo nieje správne!</source>
        <translation>Das aktuelle Passwort ist falsch!</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo overiť!</source>
        <translation>Das Passwort konnte nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Heslo bolo úspešne zmenené, pri nasledujúcom prihlásení použite nové heslo</source>
        <translation>Das Passwort wurde geändert; verwenden Sie bei der nächsten Anmeldung das neue Passwort</translation>
    </message>
    <message>
        <source>Heslo nebolo zmenené!</source>
        <translation>Das Passwort wurde nicht geändert!</translation>
    </message>
    <message>
        <source>Pracovné dni</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Soboty</source>
        <translation>Samstage</translation>
    </message>
    <message>
        <source>Nedele</source>
        <translation>Sonntage</translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Odpracované sviatky</source>
        <translation>Feiertagsarbeit</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Mittag</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Zuschlagszeit</translation>
    </message>
    <message>
        <source>Odpracovaná</source>
        <translation>Gearbeitet</translation>
    </message>
    <message>
        <source>Neodpracovaná</source>
        <translation>Nicht gearbeitet</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Plnenie</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>Čerpanie</source>
        <translation>Entnahme</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Dochádzkovú kartu sa nepodarilo vytvoriť!</source>
        <translation>Der Zeitnachweis konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky - dochádzková karta</source>
        <translation>Monatsübersicht - Zeitnachweis</translation>
    </message>
    <message>
        <source>Celkom odpracované</source>
        <translation>Insgesamt gearbeitet</translation>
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
        <source>Práca</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Zm.</source>
        <comment>Zmena</comment>
        <translation>Sch.</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>EM</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Stravných lístkov</source>
        <translation>Essensmarken</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Unterbrechungen</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Týždenný fond</source>
        <translation>Wochensoll</translation>
    </message>
    <message>
        <source>Mesačný fond</source>
        <translation>Monatssoll</translation>
    </message>
    <message>
        <source>Nadriadený</source>
        <translation>Vorgesetzter</translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Referenčný týždenný fond</source>
        <translation>Referenz-Wochensoll</translation>
    </message>
    <message>
        <source>Referenčný mesačný fond</source>
        <translation>Referenz-Monatssoll</translation>
    </message>
    <message>
        <source>Plánované saldo</source>
        <translation>Geplanter Saldo</translation>
    </message>
    <message>
        <source>Pracovných dní</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Sviatkov</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Prenášané saldo</source>
        <translation>Saldoübertrag</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Ausbezahlt</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Verfallen</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>AZK</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>%1  %2 fond %3</source>
        <translation>%1  %2 Soll %3</translation>
    </message>
    <message>
        <source> - zostatok: %1</source>
        <translation> - Saldo: %1</translation>
    </message>
    <message>
        <source>Prístup odmietnutý</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky</source>
        <translation>Monatsübersicht</translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation>Tagesdetails</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>Kommen</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Ž</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Vložil</source>
        <translation>Erfasst von</translation>
    </message>
    <message>
        <source>Prístupy z terminálov</source>
        <translation>Terminalbuchungen</translation>
    </message>
    <message>
        <source>Pridať prístup</source>
        <translation>Buchung hinzufügen</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Trvanie</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Vypočítané prerušenia</source>
        <translation>Berechnete Unterbrechungen</translation>
    </message>
    <message>
        <source>Pridať prerušenie</source>
        <translation>Unterbrechung hinzufügen</translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation>Ganztägige Unterbrechung</translation>
    </message>
    <message>
        <source>Sumárne za deň</source>
        <translation>Tagessummen</translation>
    </message>
    <message>
        <source>Predchádzajúci deň</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Nasledujúci deň</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Pridať poznámku</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť poznámku</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Týždenný pracovný fond:</source>
        <translation>Wochensoll:</translation>
    </message>
    <message>
        <source>Mesačný pracovný fond:</source>
        <translation>Monatssoll:</translation>
    </message>
    <message>
        <source>Stravných lístkov:</source>
        <translation>Essensmarken:</translation>
    </message>
    <message>
        <source>Pracovných dní: %1</source>
        <translation>Arbeitstage: %1</translation>
    </message>
    <message>
        <source>Sviatkov: %1</source>
        <translation>Feiertage: %1</translation>
    </message>
    <message>
        <source>Referenčný týždenný pracovný fond:</source>
        <translation>Referenz-Wochensoll:</translation>
    </message>
    <message>
        <source>Referenčný mesačný pracovný fond:</source>
        <translation>Referenz-Monatssoll:</translation>
    </message>
    <message>
        <source>Plánované saldo:</source>
        <translation>Geplanter Saldo:</translation>
    </message>
    <message>
        <source>Prenesené</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>Prenesené saldo z minulého mesiaca</source>
        <translation>Aus dem Vormonat übertragener Saldo</translation>
    </message>
    <message>
        <source>Aktuálne</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Saldo ku včerajšiemu dňu / na konci mesiaca</source>
        <translation>Saldo bis gestern / am Monatsende</translation>
    </message>
    <message>
        <source>Celkové</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Vypočítané mesačné saldo na základe nastavení (do tl. zostáv a exportov)</source>
        <translation>Nach den Einstellungen berechneter Monatssaldo (für Berichte und Exporte)</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>Prenos z predošlého mesiaca (Stav v mesiaci - Rozdiel)</source>
        <translation>Übertrag aus dem Vormonat (Stand im Monat - Differenz)</translation>
    </message>
    <message>
        <source>Plnenie KPČ tento mesiac (súčet kladných hodnôt KPČ v dňoch)</source>
        <translation>AZK-Gutschrift in diesem Monat (Summe der positiven AZK-Tageswerte)</translation>
    </message>
    <message>
        <source>Čerpanie KPČ tento mesiac (absolútna hodnota súčtu záporných hodnôt KPČ v dňoch)</source>
        <translation>AZK-Entnahme in diesem Monat (Betrag der Summe der negativen AZK-Tageswerte)</translation>
    </message>
    <message>
        <source>Rozdielová hodnota (Plnenie - Čerpanie), ktorá sa zapíše na KPČ účet za tento mesiac</source>
        <translation>Die Differenz (Gutschrift - Entnahme), die für diesen Monat auf das AZK gebucht wird</translation>
    </message>
    <message>
        <source>Stav v mesiaci</source>
        <translation>Stand im Monat</translation>
    </message>
    <message>
        <source>Stav KPČ účtu na konci aktuálneho mesiaca</source>
        <translation>Stand des AZK am Ende dieses Monats</translation>
    </message>
    <message>
        <source>Konto pracovného času (KPČ)</source>
        <translation>Arbeitszeitkonto (AZK)</translation>
    </message>
    <message>
        <source>Aktuálny stav: %1</source>
        <translation>Aktueller Stand: %1</translation>
    </message>
    <message>
        <source>Odpracovaný čas celkom</source>
        <translation>Arbeitszeit insgesamt</translation>
    </message>
    <message>
        <source>Sumár času prerušení:</source>
        <translation>Unterbrechungen insgesamt:</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Stiahnúť ako PDF..</source>
        <translation>Als PDF herunterladen</translation>
    </message>
    <message>
        <source>Neukončený deň</source>
        <translation>Unvollständiger Tag</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Prüfung empfohlen</translation>
    </message>
    <message>
        <source>Skontrolované</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Voľno</source>
        <translation>Freier Tag</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Manuálna úprava</source>
        <translation>Manuelle Änderung</translation>
    </message>
    <message>
        <source>Neprepočítaný deň</source>
        <translation>Nicht berechneter Tag</translation>
    </message>
    <message>
        <source>Označený deň</source>
        <translation>Markierter Tag</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci %1 / %2</source>
        <translation>Anwesende Mitarbeiter %1 / %2</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci (%1)</source>
        <translation>Anwesende Mitarbeiter (%1)</translation>
    </message>
    <message>
        <source>Neprítomní zamestnanci (%1)</source>
        <translation>Abwesende Mitarbeiter (%1)</translation>
    </message>
    <message>
        <source>Zmazať objednávku</source>
        <translation>Bestellung löschen</translation>
    </message>
    <message>
        <source>Potvrdiť zmeny</source>
        <translation>Änderungen bestätigen</translation>
    </message>
    <message>
        <source>Objednávanie stravy: %1 - %2</source>
        <translation>Essensbestellung: %1 - %2</translation>
    </message>
    <message>
        <source>bez strediska</source>
        <translation>ohne Standort</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Žiadne jedlá pre toto stredisko.</source>
        <translation>Keine Gerichte für diesen Standort.</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Popis:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Alergény:</source>
        <translation>Allergene:</translation>
    </message>
    <message>
        <source>Cena:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Pri ukladaní zmien do databázy sa vyskytla chyba.</source>
        <translation>Beim Speichern der Änderungen in der Datenbank ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Pri mazaní objednávky sa vyskytla chyba.</source>
        <translation>Beim Löschen der Bestellung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Limit jeden kus na deň: na %1 – nie je možné objednať viac jedál.</source>
        <translation>Nur ein Gericht pro Tag: Für den %1 kann kein weiteres bestellt werden.</translation>
    </message>
    <message>
        <source>Nie je možné vykonať zmenu pre &quot;&lt;b&gt;%1&lt;/b&gt;&quot; – čas na objednávky už vypršal.</source>
        <translation>Für &quot;&lt;b&gt;%1&lt;/b&gt;&quot; ist keine Änderung möglich – die Bestellfrist ist abgelaufen.</translation>
    </message>
    <message>
        <source>Zmeny boli úspešne uložené.</source>
        <translation>Die Änderungen wurden gespeichert.</translation>
    </message>
    <message>
        <source>Jedlo &quot;&lt;i&gt;%1&lt;/i&gt;&quot; nie je možné objednať (%2)!

Podľa pravidiel nie je možné objednať viac jedál.</source>
        <translation>Das Gericht &quot;&lt;i&gt;%1&lt;/i&gt;&quot; kann nicht bestellt werden (%2)!

Die Regeln lassen keine weiteren Gerichte zu.</translation>
    </message>
    <message>
        <source>Nepodarilo sa skontrolovať limit pre jedlo %1!</source>
        <translation>Das Limit für das Gericht %1 konnte nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané (vyčerpaný limit)!</source>
        <translation>Das Gericht &lt;i&gt;%1&lt;/i&gt; kann nicht bestellt werden (ausverkauft)!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané v požadovanom množstve!

Objednateľné množstvo: %2</source>
        <translation>Das Gericht &lt;i&gt;%1&lt;/i&gt; kann nicht in der gewünschten Menge bestellt werden!

Verfügbare Menge: %2</translation>
    </message>
    <message>
        <source>dodávateľa</source>
        <translation>den Lieferanten</translation>
    </message>
    <message>
        <source>Nie je možné zrušiť objednávku – čas pre &quot;&lt;b&gt;%1&lt;/b&gt;&quot; už vypršal.</source>
        <translation>Die Bestellung kann nicht storniert werden – die Frist für &quot;&lt;b&gt;%1&lt;/b&gt;&quot; ist abgelaufen.</translation>
    </message>
    <message>
        <source>Objednávka bola zmazaná.</source>
        <translation>Die Bestellung wurde gelöscht.</translation>
    </message>
    <message>
        <source>Upraviť prístup</source>
        <translation>Buchung bearbeiten</translation>
    </message>
    <message>
        <source>Zmazať prístup</source>
        <translation>Buchung löschen</translation>
    </message>
    <message>
        <source>Pridať celodenné prerušenie</source>
        <translation>Ganztägige Unterbrechung hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation>Unterbrechung bearbeiten</translation>
    </message>
    <message>
        <source>zmazať prerušenie</source>
        <translation>Unterbrechung löschen</translation>
    </message>
    <message>
        <source>Stránka je vo výstavbe!</source>
        <translation>Diese Seite befindet sich im Aufbau!</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Na úpravu tohto prístupu nemáte dostatočné oprávnenia!</source>
        <translation>Sie sind nicht berechtigt, diese Buchung zu bearbeiten!</translation>
    </message>
    <message>
        <source>Neplatné ID prístupu!</source>
        <translation>Ungültige Buchungs-ID!</translation>
    </message>
    <message>
        <source>Na zmazanie tohto prístupu nemáte dostatočné oprávnenia!</source>
        <translation>Sie sind nicht berechtigt, diese Buchung zu löschen!</translation>
    </message>
    <message>
        <source>Zmazať prístup?</source>
        <translation>Buchung löschen?</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť prístup &apos;%1&apos; ?</source>
        <translation>Möchten Sie die Buchung &apos;%1&apos; wirklich löschen?</translation>
    </message>
    <message>
        <source>Zápis prístupu zlyhal - neplatné ID zamestnanca!</source>
        <translation>Die Buchung wurde nicht gespeichert - ungültige Mitarbeiter-ID!</translation>
    </message>
    <message>
        <source>Prístup bol vytvorený</source>
        <translation>Die Buchung wurde erstellt</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo vytvoriť</source>
        <translation>Die Buchung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Prístup bol aktualizovaný</source>
        <translation>Die Buchung wurde aktualisiert</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo aktualizovať</source>
        <translation>Die Buchung konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Prístup nemôže byť zmazaný - neplatné ID zamestnanca!</source>
        <translation>Die Buchung kann nicht gelöscht werden - ungültige Mitarbeiter-ID!</translation>
    </message>
    <message>
        <source>Prístup bol zmazaný</source>
        <translation>Die Buchung wurde gelöscht</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zmazať</source>
        <translation>Die Buchung konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Zápis prerušenia zlyhal - neplatné ID zamestnanca!</source>
        <translation>Die Unterbrechung wurde nicht gespeichert - ungültige Mitarbeiter-ID!</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo aktualizovať</source>
        <translation>Die Unterbrechung konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo vytvoriť</source>
        <translation>Die Unterbrechung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Nepodarilo sa vypočítať dĺžku celodenného prerušenia</source>
        <translation>Die Dauer der ganztägigen Unterbrechung konnte nicht berechnet werden</translation>
    </message>
    <message>
        <source>stav fondu nemôže byť záporný</source>
        <translation>der Kontostand darf nicht negativ sein</translation>
    </message>
    <message>
        <source>Prerušenie bolo aktualizované</source>
        <translation>Die Unterbrechung wurde aktualisiert</translation>
    </message>
    <message>
        <source>Prerušenie bolo vytvorené</source>
        <translation>Die Unterbrechung wurde erstellt</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť zmazané - neplatné ID zamestnanca!</source>
        <translation>Die Unterbrechung kann nicht gelöscht werden - ungültige Mitarbeiter-ID!</translation>
    </message>
    <message>
        <source>Prerušenie bolo zmazané</source>
        <translation>Die Unterbrechung wurde gelöscht</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo zmazať</source>
        <translation>Die Unterbrechung konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Čas (od - do)</source>
        <translation>Zeit (von - bis)</translation>
    </message>
    <message>
        <source>Na úpravu tohto prerušenia nemáte dostatočné oprávnenia!</source>
        <translation>Sie sind nicht berechtigt, diese Unterbrechung zu bearbeiten!</translation>
    </message>
    <message>
        <source>Načítanie prerušenia zlyhalo!</source>
        <translation>Die Unterbrechung konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Neplatné ID prerušenia!</source>
        <translation>Ungültige Unterbrechungs-ID!</translation>
    </message>
    <message>
        <source>Na zmazanie tohto prerušenia nemáte dostatočné oprávnenia!</source>
        <translation>Sie sind nicht berechtigt, diese Unterbrechung zu löschen!</translation>
    </message>
    <message>
        <source>Zmazať prerušenie?</source>
        <translation>Unterbrechung löschen?</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť prerušenie &apos;%1&apos; ?</source>
        <translation>Möchten Sie die Unterbrechung &apos;%1&apos; wirklich löschen?</translation>
    </message>
    <message>
        <source>Poznámka bola vytvorená</source>
        <translation>Die Notiz wurde gespeichert</translation>
    </message>
    <message>
        <source>Poznámka nebola vytvorená</source>
        <translation>Die Notiz wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Chyba inicializácie kamery:</source>
        <translation>Die Kamera konnte nicht gestartet werden:</translation>
    </message>
    <message>
        <source>Zapísať príchod</source>
        <translation>Kommen buchen</translation>
    </message>
    <message>
        <source>Zapísať odchod</source>
        <translation>Gehen buchen</translation>
    </message>
    <message>
        <source>Zemepisná poloha</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Geolokácia - zemepisné súradnice (kliknutím sa zobrazí poloha na Google mape)</source>
        <translation>Koordinaten (ein Klick zeigt die Position auf Google Maps)</translation>
    </message>
    <message>
        <source>Terminál Tovik Web nemá priradené žiadne prerušenia - informujte o tomto probléme vášho správcu dochádzky</source>
        <translation>Dem Terminal Tovik Web sind keine Unterbrechungen zugeordnet - bitte informieren Sie den Administrator der Zeiterfassung</translation>
    </message>
    <message>
        <source>Neplatný prístup!</source>
        <translation>Ungültige Buchung!</translation>
    </message>
    <message>
        <source>Ďalší zápis</source>
        <translation>Nächste Buchung</translation>
    </message>
    <message>
        <source>Nepodarilo sa zistiť ID terminálu!</source>
        <translation>Die ID des Terminals konnte nicht ermittelt werden!</translation>
    </message>
    <message>
        <source>Zamestnanec %1 nemá povolený zápis dochádzky cez Tovik Web!</source>
        <translation>Mitarbeiter %1 darf nicht über Tovik Web buchen!</translation>
    </message>
    <message>
        <source>Vyberte prerušenie</source>
        <translation>Wählen Sie, was Sie buchen möchten</translation>
    </message>
    <message>
        <source>Kontrola zapísaného prístupu</source>
        <translation>Prüfen Sie Ihre Buchung</translation>
    </message>
    <message>
        <source>Zmazanie prístupu</source>
        <translation>Buchung löschen</translation>
    </message>
    <message>
        <source>Neplatná požiadavka!</source>
        <translation>Ungültige Anfrage!</translation>
    </message>
    <message>
        <source>Neplatné prerušenie!</source>
        <translation>Ungültige Unterbrechung!</translation>
    </message>
    <message>
        <source>Neplatný typ prístupu!</source>
        <translation>Ungültige Buchungsart!</translation>
    </message>
    <message>
        <source>Zapíšte prístup</source>
        <translation>Buchen Sie Kommen oder Gehen</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zapísať!</source>
        <translation>Die Buchung konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zmazať!</source>
        <translation>Die Buchung konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>potvrdiť</source>
        <translation>genehmigt</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>genehmigt</translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>zamietnuť</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation>Stornieren</translation>
    </message>
    <message>
        <source>stornovať</source>
        <translation>storniert</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>storniert</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1</source>
        <translation>Der Antrag konnte nicht %1 werden</translation>
    </message>
    <message>
        <source>overenie záporného stavu fondu zlyhalo</source>
        <translation>die Prüfung auf einen negativen Kontostand ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Požadovaná stránka nebola nájdená</source>
        <translation>Die angeforderte Seite wurde nicht gefunden</translation>
    </message>
    <message>
        <source>%1 žiadanku #%2</source>
        <translation>Antrag #%2: %1</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte dostatočné oprávnenia</source>
        <translation>Sie sind nicht berechtigt, diese Seite anzuzeigen</translation>
    </message>
    <message>
        <source>Vyjadrenie</source>
        <translation>Stellungnahme</translation>
    </message>
    <message>
        <source>E-mailové adresy</source>
        <translation>E-Mail-Adressen</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>%1 žiadanku</source>
        <translation>Antrag: %1</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1 (už je uzavretá)!</source>
        <translation>Der Antrag konnte nicht %1 werden (er ist bereits geschlossen)!</translation>
    </message>
    <message>
        <source>Žiadanka bola %1</source>
        <translation>Der Antrag wurde %1</translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Uzavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Zoznam žiadaniek</source>
        <translation>Antragsliste</translation>
    </message>
    <message>
        <source>Stránka nebola nájdená!</source>
        <translation>Seite nicht gefunden!</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo aktualizovať</source>
        <translation>Der Antrag konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo vytvoriť</source>
        <translation>Der Antrag konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Bez denného fondu v zmene je možné vytvoriť žiadanku len na časový rozsah
(celodenné, ani poldenné prerušenie nie je možné vypočítať bez denného fondu)!</source>
        <translation>Ohne Tagessoll in der Schicht kann nur ein Zeitraum beantragt werden
(weder ein ganzer noch ein halber Tag lässt sich ohne Tagessoll berechnen)!</translation>
    </message>
    <message>
        <source>stav fondu nemôže byť záporný!</source>
        <translation>der Kontostand darf nicht negativ sein!</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte oprávnenia!</source>
        <translation>Sie sind nicht berechtigt, diese Seite anzuzeigen!</translation>
    </message>
    <message>
        <source>Žiadanka nebola zmenená</source>
        <translation>Der Antrag wurde nicht geändert</translation>
    </message>
    <message>
        <source>Žiadanka bola aktualizovaná</source>
        <translation>Der Antrag wurde aktualisiert</translation>
    </message>
    <message>
        <source>Žiadanka bola vytvorená</source>
        <translation>Der Antrag wurde erstellt</translation>
    </message>
    <message>
        <source>&apos;Dátum - od&apos; nemôže byť zadaný do minulosti!</source>
        <translation>Der Beginn darf nicht in der Vergangenheit liegen!</translation>
    </message>
    <message>
        <source>&apos;Dátum - do&apos; nemôže byť menší ako &apos;Dátum - od&apos;!</source>
        <translation>Das Ende darf nicht vor dem Beginn liegen!</translation>
    </message>
    <message>
        <source>Detail žiadanky</source>
        <translation>Antragsdetails</translation>
    </message>
    <message>
        <source>Upraviť žiadanku</source>
        <translation>Antrag bearbeiten</translation>
    </message>
    <message>
        <source>Pridať žiadanku</source>
        <translation>Neuer Antrag</translation>
    </message>
    <message>
        <source>Časť zmeny</source>
        <translation>Teil der Schicht</translation>
    </message>
    <message>
        <source>Čas od - do</source>
        <translation>Zeit (von - bis)</translation>
    </message>
    <message>
        <source>Dátum od - do</source>
        <translation>Datum (von - bis)</translation>
    </message>
    <message>
        <source>Kedy</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation>Geschlossen von</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo načítať z databázy!</source>
        <translation>Der Antrag konnte nicht aus der Datenbank geladen werden!</translation>
    </message>
    <message>
        <source>Žiadanka je už uzavretá</source>
        <translation>Der Antrag ist bereits geschlossen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Časový úsek</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Dôvod žiadosti - text sa odošle nadriadenému</source>
        <translation>Grund des Antrags - der Text wird an den Vorgesetzten gesendet</translation>
    </message>
    <message>
        <source>Text žiadosti</source>
        <translation>Begründung</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>ganzer Tag</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>halber Tag</translation>
    </message>
    <message>
        <source>časový rozsah</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>prvá polovica</source>
        <translation>erste Hälfte</translation>
    </message>
    <message>
        <source>druhá polovica</source>
        <translation>zweite Hälfte</translation>
    </message>
    <message>
        <source>- všetci -</source>
        <translation>- alle -</translation>
    </message>
    <message>
        <source>Oznámenie bolo odoslané na: %1</source>
        <translation>Eine Benachrichtigung wurde gesendet an: %1</translation>
    </message>
    <message>
        <source>Zmena bola naplánovaná</source>
        <translation>Die Schicht wurde geplant</translation>
    </message>
    <message>
        <source>Naplánovanie zmeny zlyhalo!</source>
        <translation>Die Schicht konnte nicht geplant werden!</translation>
    </message>
    <message>
        <source>Plán bol zmazaný</source>
        <translation>Der Plan wurde gelöscht</translation>
    </message>
    <message>
        <source>Zmazanie plánu zlyhalo!</source>
        <translation>Der Plan konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Plánované voľno bolo zapísané</source>
        <translation>Die freien Tage wurden geplant</translation>
    </message>
    <message>
        <source>Zápis plánovaného voľna zlyhal!</source>
        <translation>Die freien Tage konnten nicht geplant werden!</translation>
    </message>
    <message>
        <source>Uzamknuté dni zostali bez zmeny.</source>
        <translation>Gesperrte Tage blieben unverändert.</translation>
    </message>
    <message>
        <source>Prerušenie bolo naplánované</source>
        <translation>Die Unterbrechung wurde geplant</translation>
    </message>
    <message>
        <source>Naplánovanie prerušenia zlyhalo!</source>
        <translation>Die Unterbrechung konnte nicht geplant werden!</translation>
    </message>
    <message>
        <source>Prerušenie nebolo vytvorené - je potrebné oň požiadať cez žiadankový systém!</source>
        <translation>Die Unterbrechung wurde nicht erstellt - dafür ist ein Antrag nötig!</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný (počet zamestnancov u ktorých by sa fond dostal do záporných čísel: %1)!</source>
        <translation>Die ganztägige Unterbrechung kann nicht erstellt werden - der Kontostand darf nicht negativ sein (Mitarbeiter, deren Konto ins Minus geriete: %1)!</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Zmena %1 (%2 - %3)</source>
        <translation>Schicht %1 (%2 - %3)</translation>
    </message>
    <message>
        <source>zmenu</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation>Unterbrechung</translation>
    </message>
    <message>
        <source>voľný deň</source>
        <translation>freier Tag</translation>
    </message>
    <message>
        <source>zmazať plán</source>
        <translation>Plan löschen</translation>
    </message>
    <message>
        <source>Plánovať</source>
        <translation>Planen</translation>
    </message>
    <message>
        <source>Naplánovať prerušenie</source>
        <translation>Unterbrechung planen</translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Naozaj si prejete v označených dňoch naplánovať zmenu &lt;/br&gt;%1</source>
        <translation>Möchten Sie an den markierten Tagen wirklich diese Schicht planen: &lt;/br&gt;%1</translation>
    </message>
    <message>
        <source>Naplánovať zmenu</source>
        <translation>Schicht planen</translation>
    </message>
    <message>
        <source>Naplánovať voľný deň</source>
        <translation>Freien Tag planen</translation>
    </message>
    <message>
        <source>Naozaj si prejete označené dni naplánovať ako voľné</source>
        <translation>Möchten Sie die markierten Tage wirklich als frei planen</translation>
    </message>
    <message>
        <source>Zmazať plán</source>
        <translation>Plan löschen</translation>
    </message>
    <message>
        <source>Naozaj si prejete zmazať plán v označených dňoch</source>
        <translation>Möchten Sie den Plan der markierten Tage wirklich löschen</translation>
    </message>
    <message>
        <source>Stav</source>
        <comment>konta</comment>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <comment>žiadanku</comment>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <source>Požiadavka prišla z inej stránky, a preto nebola vykonaná. Otvorte túto stránku priamo a skúste to znova.</source>
        <translation>Die Anfrage kam von einer anderen Website und wurde nicht ausgeführt. Öffnen Sie diese Seite direkt und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Formulár má priveľa polí, a preto nebol spracovaný.</source>
        <translation>Das Formular hat zu viele Felder und wurde nicht verarbeitet.</translation>
    </message>
    <message>
        <source>o tento typ prerušenia je potrebné požiadať cez žiadankový systém</source>
        <translation>für diese Art der Unterbrechung ist ein Antrag nötig</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať údaje z databázy!</source>
        <translation>Die Daten konnten nicht aus der Datenbank gelesen werden!</translation>
    </message>
    <message>
        <source>Znaky &quot;&lt;&quot; a &quot;&gt;&quot; tu nie je možné použiť, a preto nebolo nič uložené.</source>
        <translation>Die Zeichen &quot;&lt;&quot; und &quot;&gt;&quot; können hier nicht verwendet werden, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1 - medzitým bola zmenená!</source>
        <translation>Der Antrag konnte nicht %1 werden - er wurde inzwischen geändert!</translation>
    </message>
    <message>
        <source>žiadanka patrí inému zamestnancovi</source>
        <translation>der Antrag gehört einem anderen Mitarbeiter</translation>
    </message>
    <message>
        <source>Nahradilo prerušenie %1</source>
        <translation>Sie ersetzte die Unterbrechung %1</translation>
    </message>
    <message>
        <source>čas &apos;do&apos; musí byť iný ako čas &apos;od&apos;</source>
        <translation>die Endzeit muss sich von der Anfangszeit unterscheiden</translation>
    </message>
    <message>
        <source>v rovnakom čase začína neprítomnosť žiadanky #%1, ktorú je možné upraviť, alebo žiadanku stornovať</source>
        <translation>zur gleichen Zeit beginnt eine Abwesenheit des Antrags #%1; bearbeiten Sie diese Abwesenheit oder stornieren Sie den Antrag</translation>
    </message>
    <message>
        <source>Počet nahradených prerušení: %1</source>
        <translation>Ersetzte Unterbrechungen: %1</translation>
    </message>
    <message>
        <source>Objednávka bola uložená len čiastočne – uložené: %1; neuložené: %2.</source>
        <translation>Die Bestellung wurde nur teilweise gespeichert – gespeichert: %1; nicht gespeichert: %2.</translation>
    </message>
    <message>
        <source>Zobrazenie sekúnd bolo zmenené</source>
        <translation>Die Anzeige der Sekunden wurde geändert</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nie je v ponuke, nie je možné ho objednať.</source>
        <translation>Das Gericht &lt;i&gt;%1&lt;/i&gt; ist nicht im Angebot und kann nicht bestellt werden.</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; je v ponuke strediska, do ktorého zamestnanec nepatrí, nie je možné ho objednať.</source>
        <translation>Das Gericht &lt;i&gt;%1&lt;/i&gt; ist im Angebot eines Standorts, zu dem der Mitarbeiter nicht gehört, und kann nicht bestellt werden.</translation>
    </message>
    <message>
        <source>Pre tohto zamestnanca nie je možné objednávať.</source>
        <translation>Für diesen Mitarbeiter kann kein Essen bestellt werden.</translation>
    </message>
    <message>
        <source>Záznam práve mení niekto iný, a preto sa nič nezmenilo. Skúste to, prosím, znova.</source>
        <translation>Der Datensatz wird gerade anderswo geändert, daher wurde nichts geändert. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
