<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>AttendanceSqlModel</name>
    <message>
        <source>POH</source>
        <translation>STBY</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Odprac.</source>
        <translation>Worked</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>MV</translation>
    </message>
    <message>
        <source>stravných lístkov</source>
        <translation>meal vouchers</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Rozdiel oproti dennému fondu (denné saldo)</source>
        <translation>Difference from the daily target (daily balance)</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>WTA</translation>
    </message>
    <message>
        <source>Konto pracovného času</source>
        <translation>Working time account</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Paid out</translation>
    </message>
    <message>
        <source>Preplatený nadčas</source>
        <translation>Overtime paid out</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Forfeited</translation>
    </message>
    <message>
        <source>Zrušený nadčas</source>
        <translation>Overtime forfeited</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>Príplatok</source>
        <translation>Premium</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Premium time</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>not employed</translation>
    </message>
    <message>
        <source>Sviatok: %1</source>
        <translation>Holiday: %1</translation>
    </message>
    <message>
        <source>Denný fond: %1</source>
        <translation>Daily target: %1</translation>
    </message>
    <message>
        <source>Okrem zobrazenej hodnoty %1 (ktorá bola doplnená, aby bol splnený denný fond) je odpočítaná aj hodnota %2</source>
        <translation>In addition to the %1 shown (added to meet the daily target), %2 is deducted</translation>
    </message>
</context>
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
        <translation>Account</translation>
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
    <name>InterSumModel</name>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Total time</translation>
    </message>
</context>
<context>
    <name>PlanModel</name>
    <message>
        <source>voľný deň</source>
        <translation>Day off</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>nenaplánovaný deň</source>
        <translation>Unplanned day</translation>
    </message>
    <message>
        <source>neukončený deň</source>
        <translation>Unfinished day</translation>
    </message>
    <message>
        <source>neprepočítaný deň</source>
        <translation>Day not recalculated</translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>Not employed</translation>
    </message>
    <message>
        <source>Chyba v plánovaní</source>
        <translation>Planning error</translation>
    </message>
    <message>
        <source>mimoevidenčný stav</source>
        <translation>Long-term absence</translation>
    </message>
    <message>
        <source>Zostatok fondu %1 k %2 [%3]</source>
        <translation>Balance of the account %1 on %2 [%3]</translation>
    </message>
    <message>
        <source>Pracovných dní: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Sviatkov: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Dní pre plánovanie: &lt;b&gt;%3&lt;/b&gt; </source>
        <translation>Working days: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Holidays: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Days to plan: &lt;b&gt;%3&lt;/b&gt; </translation>
    </message>
    <message>
        <source>Naplánovaných pracovných dní: %1</source>
        <translation>Planned working days: %1</translation>
    </message>
    <message>
        <source>Referenčný fond: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Pracovných dní: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Sviatkov: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Dní pre plánovanie: &lt;b&gt;%4&lt;/b&gt;</source>
        <translation>Reference target: &lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;Working days: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Holidays: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Days to plan: &lt;b&gt;%4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;[%1] %2&lt;/b&gt;&lt;br /&gt;Stredisko: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Skupina: &lt;b&gt;%4&lt;/b&gt;&lt;br /&gt;Referenčný fond: &lt;b&gt;%5&lt;/b&gt;&lt;br /&gt;Fond: &lt;b&gt;%6&lt;/b&gt;&lt;br /&gt;Plán: &lt;b&gt;%7&lt;/b&gt;&lt;br /&gt;Rozdiel: &lt;b&gt;%8&lt;/b&gt;</source>
        <translation>&lt;b&gt;[%1] %2&lt;/b&gt;&lt;br /&gt;Center: &lt;b&gt;%3&lt;/b&gt;&lt;br /&gt;Group: &lt;b&gt;%4&lt;/b&gt;&lt;br /&gt;Reference target: &lt;b&gt;%5&lt;/b&gt;&lt;br /&gt;Target: &lt;b&gt;%6&lt;/b&gt;&lt;br /&gt;Plan: &lt;b&gt;%7&lt;/b&gt;&lt;br /&gt;Difference: &lt;b&gt;%8&lt;/b&gt;</translation>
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
    <message>
        <source>Nedodržaný odpočinok</source>
        <translation>Too few rest days</translation>
    </message>
    <message>
        <source>Nedodržaná prestávka medzi zmenami</source>
        <translation>Too little rest between shifts</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Sekcie</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Povolené sekcie na základe priradených atribútov k zamestnancovi a priradených atribútov k sekciám na stredisku</source>
        <translation>The sections allowed by the employee&apos;s attributes and those of the center&apos;s sections</translation>
    </message>
    <message>
        <source>Typ PP</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Typ pracovného pomeru</source>
        <translation>Type of employment</translation>
    </message>
    <message>
        <source>R. fond</source>
        <translation>Ref. target</translation>
    </message>
    <message>
        <source>Referenčný fond (referenčný denný fond definovaný v skupine vynásobený počtom dní pre plánovanie)</source>
        <translation>Reference target (the group&apos;s reference daily target times the number of days to plan)</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Súčet denných fondov v mesiaci</source>
        <translation>Total of the month&apos;s daily targets</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Súčet plánovaných denných fondov v mesiaci</source>
        <translation>Total of the month&apos;s planned daily targets</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Rozdiel plánu a fondu</source>
        <translation>Difference between plan and target</translation>
    </message>
    <message>
        <source>Ž</source>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>PresentPeopleModel</name>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>departure</translation>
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
        <translation>attendance cannot be edited because later months are closed</translation>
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
        <translation>agency worker</translation>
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
        <translation>Casual work agreement</translation>
    </message>
    <message>
        <source>Dohoda o vykonaní práce</source>
        <translation>Work performance agreement</translation>
    </message>
    <message>
        <source>P V</source>
        <translation>P off</translation>
    </message>
    <message>
        <source>POH = Pohotovosť</source>
        <translation>STBY = Standby</translation>
    </message>
    <message>
        <source>bez plánu</source>
        <translation>no plan</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation>Closed by</translation>
    </message>
    <message>
        <source>Uzavreté</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Vyjadrenie</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation>interruption</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>whole day</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>half day</translation>
    </message>
    <message>
        <source>časový úsek</source>
        <translation>time span</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Potvrdená</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Zamietnutá</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Stornovaná</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>RequestsRepository</name>
    <message>
        <source>vytvorená</source>
        <translation>created</translation>
    </message>
    <message>
        <source>upravená</source>
        <translation>edited</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>confirmed</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>canceled</translation>
    </message>
    <message>
        <source>V dochádzkovom systéme bola %1 žiadanka</source>
        <translation>There was %1 request form in attendance system</translation>
    </message>
    <message>
        <source>Vyjadrenie:
%1

</source>
        <translation>Statement:
%1

</translation>
    </message>
    <message>
        <source>Zlyhal zápis do databázy</source>
        <translation>Writing to the database failed</translation>
    </message>
    <message>
        <source>Zlyhalo overenie zápisu do databázy</source>
        <translation>The write to the database could not be verified</translation>
    </message>
    <message>
        <source>Žiadanka je už uzavretá</source>
        <translation>The request is already closed</translation>
    </message>
    <message>
        <source>Dochádzka v časovom rozsahu žiadanky je uzavretá</source>
        <translation>Attendance is closed for the period of the request</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti.</source>
        <translation>A request cannot be cancelled once its period has begun.</translation>
    </message>
    <message>
        <source>Dňa %1 už v rovnakom čase začína iné prerušenie</source>
        <translation>Another interruption already starts at the same time on %1</translation>
    </message>
    <message>
        <source>&apos;Dátum - do&apos; nemôže byť menší ako &apos;Dátum - od&apos;!</source>
        <translation>The end cannot be before the start!</translation>
    </message>
</context>
<context>
    <name>WebWorker</name>
    <message>
        <source>Nepodarilo sa pripojiť k databáze!&lt;br /&gt;&lt;br /&gt;&lt;b&gt;ERROR:&lt;/b&gt; %1</source>
        <translation>Could not connect to the database!&lt;br /&gt;&lt;br /&gt;&lt;b&gt;ERROR:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Mimo pracovný pomer!</source>
        <translation>Your employment has ended!</translation>
    </message>
    <message>
        <source>prihlásenie</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Pre vstup do dochádzkového systému sa vyžaduje prihlásenie</source>
        <translation>Log in to use the attendance system</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca / e-mail správcu</source>
        <translation>Employee number / administrator&apos;s e-mail</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Prihlásenie</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Bol dosiahnutý limit neplatných pokusov o prihlásenie - prístup je blokovaný na %1min!, </source>
        <translation>Too many failed login attempts - access is blocked for %1 min!</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje sú nesprávne!</source>
        <translation>The login details are incorrect!</translation>
    </message>
    <message>
        <source>Dochádzka</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Dochádzka zamestnancov</source>
        <translation>Employee attendance</translation>
    </message>
    <message>
        <source>Prezeranie</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Prezeranie dochádzky</source>
        <translation>View attendance</translation>
    </message>
    <message>
        <source>Zápis</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Zápis dochádzky</source>
        <translation>Record attendance</translation>
    </message>
    <message>
        <source>Žiadanky</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>Plán</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plán dochádzky</source>
        <translation>Work plan</translation>
    </message>
    <message>
        <source>Strava</source>
        <translation>Meals</translation>
    </message>
    <message>
        <source>Prihlásený</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>Zmeniť heslo</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Odhlásiť</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Jazyk sa nepodarilo zmeniť na %1!</source>
        <translation>The language could not be changed to %1!</translation>
    </message>
    <message>
        <source>Slovenský</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Anglický</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Nemecký</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Zobraziť sekundy</source>
        <translation>Show seconds</translation>
    </message>
    <message>
        <source>Nastavenie jazyka sa nepodarilo uložiť!</source>
        <translation>The language setting could not be saved!</translation>
    </message>
    <message>
        <source>Nastavenia boli zmenené</source>
        <translation>The settings were changed</translation>
    </message>
    <message>
        <source>Verzia</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte dostatočné oprávnenia!</source>
        <translation>You do not have permission to view this page!</translation>
    </message>
    <message>
        <source>Požadovaná stránka nebola nájdená!</source>
        <translation>The requested page was not found!</translation>
    </message>
    <message>
        <source>Nešpecifikovaná chyba!</source>
        <translation>Unknown error!</translation>
    </message>
    <message>
        <source>Chyba %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Neoprávnený prístup</source>
        <translation>Unauthorised access</translation>
    </message>
    <message>
        <source>Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!</source>
        <translation>You do not have permission to view this page!</translation>
    </message>
    <message>
        <source>Stránka neexistuje!</source>
        <translation>The page does not exist!</translation>
    </message>
    <message>
        <source>Neimplementovaná entita!</source>
        <translation>This function is not available!</translation>
    </message>
    <message>
        <source>Aktuálne heslo</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Nové heslo</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Zopakovať heslo</source>
        <translation>Repeat password</translation>
    </message>
    <message>
        <source>Zmena hesla</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Požadovaná stránka &apos;%1&apos; nebola nájdená!</source>
        <translation>The requested page &apos;%1&apos; was not found!</translation>
    </message>
    <message>
        <source>Hlavná stránka</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Vyberte si z ponuky požadovanú akciu</source>
        <translation>Choose what you want to do</translation>
    </message>
    <message>
        <source>Všetky 3 údaje sú povinné!</source>
        <translation>All 3 fields are required!</translation>
    </message>
    <message>
        <source>Nové heslá sa nezhodujú!</source>
        <translation>The new passwords do not match!</translation>
    </message>
    <message>
        <source>Staré heslo nieje správne!</source>
        <translation>The current password is incorrect!</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo overiť!</source>
        <translation>The password could not be verified!</translation>
    </message>
    <message>
        <source>Heslo bolo úspešne zmenené, pri nasledujúcom prihlásení použite nové heslo</source>
        <translation>Your password has been changed; use the new one the next time you log in</translation>
    </message>
    <message>
        <source>Heslo nebolo zmenené!</source>
        <translation>The password was not changed!</translation>
    </message>
    <message>
        <source>Pracovné dni</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Nočná</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Soboty</source>
        <translation>Saturdays</translation>
    </message>
    <message>
        <source>Nedele</source>
        <translation>Sundays</translation>
    </message>
    <message>
        <source>Sviatky</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Odpracované sviatky</source>
        <translation>Holidays worked</translation>
    </message>
    <message>
        <source>Obed</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Premium time</translation>
    </message>
    <message>
        <source>Odpracovaná</source>
        <translation>Worked</translation>
    </message>
    <message>
        <source>Neodpracovaná</source>
        <translation>Not worked</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Plnenie</source>
        <translation>Credited</translation>
    </message>
    <message>
        <source>Čerpanie</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Dochádzkovú kartu sa nepodarilo vytvoriť!</source>
        <translation>The attendance card could not be created!</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky - dochádzková karta</source>
        <translation>Monthly attendance overview - attendance card</translation>
    </message>
    <message>
        <source>Celkom odpracované</source>
        <translation>Total worked</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Príchod</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Odchod</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Práca</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Zm.</source>
        <comment>Zmena</comment>
        <translation>Shift</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>MV</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Stravných lístkov</source>
        <translation>Meal vouchers</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Prerušenie</source>
        <translation>Interruption</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Time worked</translation>
    </message>
    <message>
        <source>Týždenný fond</source>
        <translation>Weekly target</translation>
    </message>
    <message>
        <source>Mesačný fond</source>
        <translation>Monthly target</translation>
    </message>
    <message>
        <source>Nadriadený</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Vytlačené</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Referenčný týždenný fond</source>
        <translation>Reference weekly target</translation>
    </message>
    <message>
        <source>Referenčný mesačný fond</source>
        <translation>Reference monthly target</translation>
    </message>
    <message>
        <source>Plánované saldo</source>
        <translation>Planned balance</translation>
    </message>
    <message>
        <source>Pracovných dní</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>Sviatkov</source>
        <translation>Holidays</translation>
    </message>
    <message>
        <source>Prenášané saldo</source>
        <translation>Balance carried forward</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Paid out</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Forfeited</translation>
    </message>
    <message>
        <source>KPČ</source>
        <translation>WTA</translation>
    </message>
    <message>
        <source>Pohotovosť</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>%1  %2 fond %3</source>
        <translation>%1  %2 target %3</translation>
    </message>
    <message>
        <source> - zostatok: %1</source>
        <translation> - balance: %1</translation>
    </message>
    <message>
        <source>Prístup odmietnutý</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Mesačný prehľad dochádzky</source>
        <translation>Monthly attendance overview</translation>
    </message>
    <message>
        <source>Detail dňa</source>
        <translation>Day details</translation>
    </message>
    <message>
        <source>príchod</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>odchod</source>
        <translation>departure</translation>
    </message>
    <message>
        <source>Ž</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Prístup</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Vložil</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>Prístupy z terminálov</source>
        <translation>Terminal entries</translation>
    </message>
    <message>
        <source>Pridať prístup</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Trvanie</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Vypočítané prerušenia</source>
        <translation>Calculated interruptions</translation>
    </message>
    <message>
        <source>Pridať prerušenie</source>
        <translation>Add interruption</translation>
    </message>
    <message>
        <source>Celodenné prerušenie</source>
        <translation>All-day interruption</translation>
    </message>
    <message>
        <source>Sumárne za deň</source>
        <translation>Day totals</translation>
    </message>
    <message>
        <source>Predchádzajúci deň</source>
        <translation>Previous day</translation>
    </message>
    <message>
        <source>Nasledujúci deň</source>
        <translation>Next day</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Pridať poznámku</source>
        <translation>Add note</translation>
    </message>
    <message>
        <source>Upraviť poznámku</source>
        <translation>Edit note</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Týždenný pracovný fond:</source>
        <translation>Weekly target:</translation>
    </message>
    <message>
        <source>Mesačný pracovný fond:</source>
        <translation>Monthly target:</translation>
    </message>
    <message>
        <source>Stravných lístkov:</source>
        <translation>Meal vouchers:</translation>
    </message>
    <message>
        <source>Pracovných dní: %1</source>
        <translation>Working days: %1</translation>
    </message>
    <message>
        <source>Sviatkov: %1</source>
        <translation>Holidays: %1</translation>
    </message>
    <message>
        <source>Referenčný týždenný pracovný fond:</source>
        <translation>Reference weekly target:</translation>
    </message>
    <message>
        <source>Referenčný mesačný pracovný fond:</source>
        <translation>Reference monthly target:</translation>
    </message>
    <message>
        <source>Plánované saldo:</source>
        <translation>Planned balance:</translation>
    </message>
    <message>
        <source>Prenesené</source>
        <translation>Carried over</translation>
    </message>
    <message>
        <source>Prenesené saldo z minulého mesiaca</source>
        <translation>Balance carried over from the previous month</translation>
    </message>
    <message>
        <source>Aktuálne</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Saldo ku včerajšiemu dňu / na konci mesiaca</source>
        <translation>Balance as of yesterday / at the end of the month</translation>
    </message>
    <message>
        <source>Celkové</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Vypočítané mesačné saldo na základe nastavení (do tl. zostáv a exportov)</source>
        <translation>Monthly balance calculated according to the settings (for reports and exports)</translation>
    </message>
    <message>
        <source>Prenos</source>
        <translation>Carried over</translation>
    </message>
    <message>
        <source>Prenos z predošlého mesiaca (Stav v mesiaci - Rozdiel)</source>
        <translation>Carried over from the previous month (Month balance - Difference)</translation>
    </message>
    <message>
        <source>Plnenie KPČ tento mesiac (súčet kladných hodnôt KPČ v dňoch)</source>
        <translation>Credited to the WTA this month (sum of the days&apos; positive WTA values)</translation>
    </message>
    <message>
        <source>Čerpanie KPČ tento mesiac (absolútna hodnota súčtu záporných hodnôt KPČ v dňoch)</source>
        <translation>Drawn from the WTA this month (absolute sum of the days&apos; negative WTA values)</translation>
    </message>
    <message>
        <source>Rozdielová hodnota (Plnenie - Čerpanie), ktorá sa zapíše na KPČ účet za tento mesiac</source>
        <translation>The difference (Credited - Drawn) that is posted to the WTA for this month</translation>
    </message>
    <message>
        <source>Stav v mesiaci</source>
        <translation>Month balance</translation>
    </message>
    <message>
        <source>Stav KPČ účtu na konci aktuálneho mesiaca</source>
        <translation>Balance of the WTA at the end of this month</translation>
    </message>
    <message>
        <source>Konto pracovného času (KPČ)</source>
        <translation>Working time account (WTA)</translation>
    </message>
    <message>
        <source>Aktuálny stav: %1</source>
        <translation>Current balance: %1</translation>
    </message>
    <message>
        <source>Odpracovaný čas celkom</source>
        <translation>Total time worked</translation>
    </message>
    <message>
        <source>Sumár času prerušení:</source>
        <translation>Total interruptions:</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Stiahnúť ako PDF..</source>
        <translation>Download as PDF</translation>
    </message>
    <message>
        <source>Neukončený deň</source>
        <translation>Unfinished day</translation>
    </message>
    <message>
        <source>Odporúčaná kontrola</source>
        <translation>Check recommended</translation>
    </message>
    <message>
        <source>Skontrolované</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Voľno</source>
        <translation>Day off</translation>
    </message>
    <message>
        <source>Sviatok</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Manuálna úprava</source>
        <translation>Manual edit</translation>
    </message>
    <message>
        <source>Neprepočítaný deň</source>
        <translation>Day not recalculated</translation>
    </message>
    <message>
        <source>Označený deň</source>
        <translation>Marked day</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci %1 / %2</source>
        <translation>Employees present %1 / %2</translation>
    </message>
    <message>
        <source>Prítomní zamestnanci (%1)</source>
        <translation>Employees present (%1)</translation>
    </message>
    <message>
        <source>Neprítomní zamestnanci (%1)</source>
        <translation>Employees absent (%1)</translation>
    </message>
    <message>
        <source>Zmazať objednávku</source>
        <translation>Delete order</translation>
    </message>
    <message>
        <source>Potvrdiť zmeny</source>
        <translation>Confirm changes</translation>
    </message>
    <message>
        <source>Objednávanie stravy: %1 - %2</source>
        <translation>Meal orders: %1 - %2</translation>
    </message>
    <message>
        <source>bez strediska</source>
        <translation>without center</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Žiadne jedlá pre toto stredisko.</source>
        <translation>No meals for this center.</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Popis:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Alergény:</source>
        <translation>Allergens:</translation>
    </message>
    <message>
        <source>Cena:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Pri ukladaní zmien do databázy sa vyskytla chyba.</source>
        <translation>An error occurred while saving the changes to the database.</translation>
    </message>
    <message>
        <source>Pri mazaní objednávky sa vyskytla chyba.</source>
        <translation>An error occurred while deleting the order.</translation>
    </message>
    <message>
        <source>Limit jeden kus na deň: na %1 – nie je možné objednať viac jedál.</source>
        <translation>One meal a day is the limit: no more can be ordered for %1.</translation>
    </message>
    <message>
        <source>Nie je možné vykonať zmenu pre &quot;&lt;b&gt;%1&lt;/b&gt;&quot; – čas na objednávky už vypršal.</source>
        <translation>No change can be made for &quot;&lt;b&gt;%1&lt;/b&gt;&quot; – the ordering deadline has passed.</translation>
    </message>
    <message>
        <source>Zmeny boli úspešne uložené.</source>
        <translation>The changes were saved.</translation>
    </message>
    <message>
        <source>Jedlo &quot;&lt;i&gt;%1&lt;/i&gt;&quot; nie je možné objednať (%2)!

Podľa pravidiel nie je možné objednať viac jedál.</source>
        <translation>The meal &quot;&lt;i&gt;%1&lt;/i&gt;&quot; cannot be ordered (%2)!

The rules do not allow ordering more meals.</translation>
    </message>
    <message>
        <source>Nepodarilo sa skontrolovať limit pre jedlo %1!</source>
        <translation>The limit of the meal %1 could not be checked!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané (vyčerpaný limit)!</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; cannot be ordered (sold out)!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané v požadovanom množstve!

Objednateľné množstvo: %2</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; cannot be ordered in the requested quantity!

Available quantity: %2</translation>
    </message>
    <message>
        <source>dodávateľa</source>
        <translation>the supplier</translation>
    </message>
    <message>
        <source>Nie je možné zrušiť objednávku – čas pre &quot;&lt;b&gt;%1&lt;/b&gt;&quot; už vypršal.</source>
        <translation>The order cannot be cancelled – the deadline for &quot;&lt;b&gt;%1&lt;/b&gt;&quot; has passed.</translation>
    </message>
    <message>
        <source>Objednávka bola zmazaná.</source>
        <translation>The order was deleted.</translation>
    </message>
    <message>
        <source>Upraviť prístup</source>
        <translation>Edit entry</translation>
    </message>
    <message>
        <source>Zmazať prístup</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Pridať celodenné prerušenie</source>
        <translation>Add all-day interruption</translation>
    </message>
    <message>
        <source>Upraviť prerušenie</source>
        <translation>Edit interruption</translation>
    </message>
    <message>
        <source>zmazať prerušenie</source>
        <translation>Delete interruption</translation>
    </message>
    <message>
        <source>Stránka je vo výstavbe!</source>
        <translation>This page is under construction!</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Na úpravu tohto prístupu nemáte dostatočné oprávnenia!</source>
        <translation>You do not have permission to edit this entry!</translation>
    </message>
    <message>
        <source>Neplatné ID prístupu!</source>
        <translation>Invalid entry ID!</translation>
    </message>
    <message>
        <source>Na zmazanie tohto prístupu nemáte dostatočné oprávnenia!</source>
        <translation>You do not have permission to delete this entry!</translation>
    </message>
    <message>
        <source>Zmazať prístup?</source>
        <translation>Delete the entry?</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť prístup &apos;%1&apos; ?</source>
        <translation>Do you really want to delete the entry &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Zápis prístupu zlyhal - neplatné ID zamestnanca!</source>
        <translation>The entry was not saved - invalid employee ID!</translation>
    </message>
    <message>
        <source>Prístup bol vytvorený</source>
        <translation>The entry was created</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo vytvoriť</source>
        <translation>The entry could not be created</translation>
    </message>
    <message>
        <source>Prístup bol aktualizovaný</source>
        <translation>The entry was updated</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo aktualizovať</source>
        <translation>The entry could not be updated</translation>
    </message>
    <message>
        <source>Prístup nemôže byť zmazaný - neplatné ID zamestnanca!</source>
        <translation>The entry cannot be deleted - invalid employee ID!</translation>
    </message>
    <message>
        <source>Prístup bol zmazaný</source>
        <translation>The entry was deleted</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zmazať</source>
        <translation>The entry could not be deleted</translation>
    </message>
    <message>
        <source>Zápis prerušenia zlyhal - neplatné ID zamestnanca!</source>
        <translation>The interruption was not saved - invalid employee ID!</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo aktualizovať</source>
        <translation>The interruption could not be updated</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo vytvoriť</source>
        <translation>The interruption could not be created</translation>
    </message>
    <message>
        <source>Nepodarilo sa vypočítať dĺžku celodenného prerušenia</source>
        <translation>The length of the all-day interruption could not be calculated</translation>
    </message>
    <message>
        <source>stav fondu nemôže byť záporný</source>
        <translation>the account balance must not be negative</translation>
    </message>
    <message>
        <source>Prerušenie bolo aktualizované</source>
        <translation>The interruption was updated</translation>
    </message>
    <message>
        <source>Prerušenie bolo vytvorené</source>
        <translation>The interruption was created</translation>
    </message>
    <message>
        <source>Prerušenie nemôže byť zmazané - neplatné ID zamestnanca!</source>
        <translation>The interruption cannot be deleted - invalid employee ID!</translation>
    </message>
    <message>
        <source>Prerušenie bolo zmazané</source>
        <translation>The interruption was deleted</translation>
    </message>
    <message>
        <source>Prerušenie sa nepodarilo zmazať</source>
        <translation>The interruption could not be deleted</translation>
    </message>
    <message>
        <source>Čas (od - do)</source>
        <translation>Time (from - to)</translation>
    </message>
    <message>
        <source>Na úpravu tohto prerušenia nemáte dostatočné oprávnenia!</source>
        <translation>You do not have permission to edit this interruption!</translation>
    </message>
    <message>
        <source>Načítanie prerušenia zlyhalo!</source>
        <translation>The interruption could not be loaded!</translation>
    </message>
    <message>
        <source>Zmena</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Neplatné ID prerušenia!</source>
        <translation>Invalid interruption ID!</translation>
    </message>
    <message>
        <source>Na zmazanie tohto prerušenia nemáte dostatočné oprávnenia!</source>
        <translation>You do not have permission to delete this interruption!</translation>
    </message>
    <message>
        <source>Zmazať prerušenie?</source>
        <translation>Delete the interruption?</translation>
    </message>
    <message>
        <source>Naozaj si prajete odstrániť prerušenie &apos;%1&apos; ?</source>
        <translation>Do you really want to delete the interruption &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Poznámka bola vytvorená</source>
        <translation>The note was saved</translation>
    </message>
    <message>
        <source>Poznámka nebola vytvorená</source>
        <translation>The note was not saved</translation>
    </message>
    <message>
        <source>Chyba inicializácie kamery:</source>
        <translation>The camera could not be started:</translation>
    </message>
    <message>
        <source>Zapísať príchod</source>
        <translation>Record arrival</translation>
    </message>
    <message>
        <source>Zapísať odchod</source>
        <translation>Record departure</translation>
    </message>
    <message>
        <source>Zemepisná poloha</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Geolokácia - zemepisné súradnice (kliknutím sa zobrazí poloha na Google mape)</source>
        <translation>Coordinates (click to see the location on Google Maps)</translation>
    </message>
    <message>
        <source>Terminál Tovik Web nemá priradené žiadne prerušenia - informujte o tomto probléme vášho správcu dochádzky</source>
        <translation>No interruptions are assigned to the Tovik Web terminal - please tell your attendance administrator</translation>
    </message>
    <message>
        <source>Neplatný prístup!</source>
        <translation>Invalid entry!</translation>
    </message>
    <message>
        <source>Ďalší zápis</source>
        <translation>Next entry</translation>
    </message>
    <message>
        <source>Nepodarilo sa zistiť ID terminálu!</source>
        <translation>The terminal&apos;s ID could not be found!</translation>
    </message>
    <message>
        <source>Zamestnanec %1 nemá povolený zápis dochádzky cez Tovik Web!</source>
        <translation>Employee %1 is not allowed to record attendance through Tovik Web!</translation>
    </message>
    <message>
        <source>Vyberte prerušenie</source>
        <translation>Choose what to record</translation>
    </message>
    <message>
        <source>Kontrola zapísaného prístupu</source>
        <translation>Check your entry</translation>
    </message>
    <message>
        <source>Zmazanie prístupu</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Neplatná požiadavka!</source>
        <translation>Invalid request!</translation>
    </message>
    <message>
        <source>Neplatné prerušenie!</source>
        <translation>Invalid interruption!</translation>
    </message>
    <message>
        <source>Neplatný typ prístupu!</source>
        <translation>Invalid entry type!</translation>
    </message>
    <message>
        <source>Zapíšte prístup</source>
        <translation>Record your arrival or departure</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zapísať!</source>
        <translation>The entry could not be recorded!</translation>
    </message>
    <message>
        <source>Prístup sa nepodarilo zmazať!</source>
        <translation>The entry could not be deleted!</translation>
    </message>
    <message>
        <source>potvrdiť</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>Zamietnuť</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>zamietnuť</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>Stornovať</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>stornovať</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1</source>
        <translation>The request could not be %1</translation>
    </message>
    <message>
        <source>overenie záporného stavu fondu zlyhalo</source>
        <translation>the check for a negative account balance failed</translation>
    </message>
    <message>
        <source>Požadovaná stránka nebola nájdená</source>
        <translation>The requested page was not found</translation>
    </message>
    <message>
        <source>%1 žiadanku #%2</source>
        <translation>%1 request #%2</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte dostatočné oprávnenia</source>
        <translation>You do not have permission to view this page</translation>
    </message>
    <message>
        <source>Vyjadrenie</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>E-mailové adresy</source>
        <translation>E-mail addresses</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>%1 žiadanku</source>
        <translation>%1 request</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1 (už je uzavretá)!</source>
        <translation>The request could not be %1 (it is already closed)!</translation>
    </message>
    <message>
        <source>Žiadanka bola %1</source>
        <translation>The request was %1</translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Uzavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zoznam žiadaniek</source>
        <translation>List of requests</translation>
    </message>
    <message>
        <source>Stránka nebola nájdená!</source>
        <translation>Page not found!</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo aktualizovať</source>
        <translation>The request could not be updated</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo vytvoriť</source>
        <translation>The request could not be created</translation>
    </message>
    <message>
        <source>Bez denného fondu v zmene je možné vytvoriť žiadanku len na časový rozsah
(celodenné, ani poldenné prerušenie nie je možné vypočítať bez denného fondu)!</source>
        <translation>Without a daily target in the shift, only a time span can be requested
(neither a whole day nor a half day can be calculated without a daily target)!</translation>
    </message>
    <message>
        <source>stav fondu nemôže byť záporný!</source>
        <translation>the account balance must not be negative!</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte oprávnenia!</source>
        <translation>You do not have permission to view this page!</translation>
    </message>
    <message>
        <source>Žiadanka nebola zmenená</source>
        <translation>The request was not changed</translation>
    </message>
    <message>
        <source>Žiadanka bola aktualizovaná</source>
        <translation>The request was updated</translation>
    </message>
    <message>
        <source>Žiadanka bola vytvorená</source>
        <translation>The request was created</translation>
    </message>
    <message>
        <source>&apos;Dátum - od&apos; nemôže byť zadaný do minulosti!</source>
        <translation>The start cannot be in the past!</translation>
    </message>
    <message>
        <source>&apos;Dátum - do&apos; nemôže byť menší ako &apos;Dátum - od&apos;!</source>
        <translation>The end cannot be before the start!</translation>
    </message>
    <message>
        <source>Detail žiadanky</source>
        <translation>Request details</translation>
    </message>
    <message>
        <source>Upraviť žiadanku</source>
        <translation>Edit request</translation>
    </message>
    <message>
        <source>Pridať žiadanku</source>
        <translation>New request</translation>
    </message>
    <message>
        <source>Časť zmeny</source>
        <translation>Part of shift</translation>
    </message>
    <message>
        <source>Čas od - do</source>
        <translation>Time (from - to)</translation>
    </message>
    <message>
        <source>Dátum od - do</source>
        <translation>Date (from - to)</translation>
    </message>
    <message>
        <source>Kedy</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Uzavrel</source>
        <translation>Closed by</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo načítať z databázy!</source>
        <translation>The request could not be loaded from the database!</translation>
    </message>
    <message>
        <source>Žiadanka je už uzavretá</source>
        <translation>The request is already closed</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Časový úsek</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Dôvod žiadosti - text sa odošle nadriadenému</source>
        <translation>The reason for the request - the text is sent to your manager</translation>
    </message>
    <message>
        <source>Text žiadosti</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>- všetky -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>celý deň</source>
        <translation>whole day</translation>
    </message>
    <message>
        <source>pol dňa</source>
        <translation>half day</translation>
    </message>
    <message>
        <source>časový rozsah</source>
        <translation>time span</translation>
    </message>
    <message>
        <source>prvá polovica</source>
        <translation>first half</translation>
    </message>
    <message>
        <source>druhá polovica</source>
        <translation>second half</translation>
    </message>
    <message>
        <source>- všetci -</source>
        <translation>- all -</translation>
    </message>
    <message>
        <source>Oznámenie bolo odoslané na: %1</source>
        <translation>A notification was sent to: %1</translation>
    </message>
    <message>
        <source>Zmena bola naplánovaná</source>
        <translation>The shift was planned</translation>
    </message>
    <message>
        <source>Naplánovanie zmeny zlyhalo!</source>
        <translation>The shift could not be planned!</translation>
    </message>
    <message>
        <source>Plán bol zmazaný</source>
        <translation>The plan was deleted</translation>
    </message>
    <message>
        <source>Zmazanie plánu zlyhalo!</source>
        <translation>The plan could not be deleted!</translation>
    </message>
    <message>
        <source>Plánované voľno bolo zapísané</source>
        <translation>The days off were planned</translation>
    </message>
    <message>
        <source>Zápis plánovaného voľna zlyhal!</source>
        <translation>The days off could not be planned!</translation>
    </message>
    <message>
        <source>Uzamknuté dni zostali bez zmeny.</source>
        <translation>Locked days were left unchanged.</translation>
    </message>
    <message>
        <source>Prerušenie bolo naplánované</source>
        <translation>The interruption was planned</translation>
    </message>
    <message>
        <source>Naplánovanie prerušenia zlyhalo!</source>
        <translation>The interruption could not be planned!</translation>
    </message>
    <message>
        <source>Prerušenie nebolo vytvorené - je potrebné oň požiadať cez žiadankový systém!</source>
        <translation>The interruption was not created - it requires a request!</translation>
    </message>
    <message>
        <source>Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný (počet zamestnancov u ktorých by sa fond dostal do záporných čísel: %1)!</source>
        <translation>The all-day interruption cannot be created - the account balance must not be negative (employees whose account would go negative: %1)!</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Zmena %1 (%2 - %3)</source>
        <translation>Shift %1 (%2 - %3)</translation>
    </message>
    <message>
        <source>zmenu</source>
        <translation>shift</translation>
    </message>
    <message>
        <source>prerušenie</source>
        <translation>interruption</translation>
    </message>
    <message>
        <source>voľný deň</source>
        <translation>day off</translation>
    </message>
    <message>
        <source>zmazať plán</source>
        <translation>delete plan</translation>
    </message>
    <message>
        <source>Plánovať</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Naplánovať prerušenie</source>
        <translation>Plan an interruption</translation>
    </message>
    <message>
        <source>Zapísať</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Naozaj si prejete v označených dňoch naplánovať zmenu &lt;/br&gt;%1</source>
        <translation>Do you really want to plan this shift on the selected days: &lt;/br&gt;%1</translation>
    </message>
    <message>
        <source>Naplánovať zmenu</source>
        <translation>Plan a shift</translation>
    </message>
    <message>
        <source>Naplánovať voľný deň</source>
        <translation>Plan a day off</translation>
    </message>
    <message>
        <source>Naozaj si prejete označené dni naplánovať ako voľné</source>
        <translation>Do you really want to plan the selected days as days off</translation>
    </message>
    <message>
        <source>Zmazať plán</source>
        <translation>Delete plan</translation>
    </message>
    <message>
        <source>Naozaj si prejete zmazať plán v označených dňoch</source>
        <translation>Do you really want to delete the plan for the selected days</translation>
    </message>
    <message>
        <source>Stav</source>
        <comment>konta</comment>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <comment>žiadanku</comment>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Požiadavka prišla z inej stránky, a preto nebola vykonaná. Otvorte túto stránku priamo a skúste to znova.</source>
        <translation>The request came from another site and was not carried out. Open this page directly and try again.</translation>
    </message>
    <message>
        <source>Formulár má priveľa polí, a preto nebol spracovaný.</source>
        <translation>The form has too many fields and was not processed.</translation>
    </message>
    <message>
        <source>o tento typ prerušenia je potrebné požiadať cez žiadankový systém</source>
        <translation>this type of interruption must be requested</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať údaje z databázy!</source>
        <translation>The data could not be read from the database!</translation>
    </message>
    <message>
        <source>Znaky &quot;&lt;&quot; a &quot;&gt;&quot; tu nie je možné použiť, a preto nebolo nič uložené.</source>
        <translation>The characters &quot;&lt;&quot; and &quot;&gt;&quot; cannot be used here, so nothing was saved.</translation>
    </message>
    <message>
        <source>Žiadanku sa nepodarilo %1 - medzitým bola zmenená!</source>
        <translation>The request could not be %1 - it has been changed in the meantime!</translation>
    </message>
    <message>
        <source>žiadanka patrí inému zamestnancovi</source>
        <translation>the request belongs to another employee</translation>
    </message>
    <message>
        <source>Nahradilo prerušenie %1</source>
        <translation>It replaced the interruption %1</translation>
    </message>
    <message>
        <source>čas &apos;do&apos; musí byť iný ako čas &apos;od&apos;</source>
        <translation>the end time must differ from the start time</translation>
    </message>
    <message>
        <source>v rovnakom čase začína neprítomnosť žiadanky #%1, ktorú je možné upraviť, alebo žiadanku stornovať</source>
        <translation>an absence of request #%1 starts at the same time; edit that absence or cancel the request</translation>
    </message>
    <message>
        <source>Počet nahradených prerušení: %1</source>
        <translation>Interruptions replaced: %1</translation>
    </message>
    <message>
        <source>Objednávka bola uložená len čiastočne – uložené: %1; neuložené: %2.</source>
        <translation>The order was saved only in part – saved: %1; not saved: %2.</translation>
    </message>
    <message>
        <source>Zobrazenie sekúnd bolo zmenené</source>
        <translation>The display of seconds was changed</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nie je v ponuke, nie je možné ho objednať.</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; is not on the menu and cannot be ordered.</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; je v ponuke strediska, do ktorého zamestnanec nepatrí, nie je možné ho objednať.</source>
        <translation>The meal &lt;i&gt;%1&lt;/i&gt; is on the menu of a center that the employee does not belong to and cannot be ordered.</translation>
    </message>
    <message>
        <source>Pre tohto zamestnanca nie je možné objednávať.</source>
        <translation>Meals cannot be ordered for this employee.</translation>
    </message>
    <message>
        <source>Záznam práve mení niekto iný, a preto sa nič nezmenilo. Skúste to, prosím, znova.</source>
        <translation>The record is being changed elsewhere at the moment, so nothing was changed. Please try again.</translation>
    </message>
</context>
</TS>
