<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>AttendanceSqlModel</name>
    <message>
        <source>POH</source>
        <translation>POH</translation>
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
        <translation>Difference from the daily fund (daily balance)</translation>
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
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Zrušený nadčas</source>
        <translation>Overtime cancelled</translation>
    </message>
    <message>
        <source>Prerušenia</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>Príplatok</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Príplatkový čas</source>
        <translation>Surcharge time</translation>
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
        <translation>Daily fund: %1</translation>
    </message>
    <message>
        <source>Okrem zobrazenej hodnoty %1 (ktorá bola doplnená, aby bol splnený denný fond) je odpočítaná aj hodnota %2</source>
        <translation>Besides the value shown, %1 (which was added to meet the daily fund), %2 is deducted too</translation>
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
        <translation>Note</translation>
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
        <translation>half a day</translation>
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
        <translation>new</translation>
    </message>
    <message>
        <source>potvrdená</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>zamietnutá</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>stornovaná</source>
        <translation>cancelled</translation>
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
        <translation>The attendance in the period of the request is closed</translation>
    </message>
    <message>
        <source>Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti.</source>
        <translation>A request cannot be cancelled once it has begun or is over.</translation>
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
        <translation>Log in to enter the attendance system</translation>
    </message>
    <message>
        <source>Osobné číslo zamestnanca / e-mail správcu</source>
        <translation>Personal number / administrator&apos;s e-mail</translation>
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
        <translation>The limit of failed login attempts has been reached - access is blocked for %1 min!</translation>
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
        <translation>Employees&apos; attendance</translation>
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
        <translation>The settings have been changed</translation>
    </message>
    <message>
        <source>Verzia</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Na zobrazenie stránky nemáte dostatočné oprávnenia!</source>
        <translation>You do not have permission to view the page!</translation>
    </message>
    <message>
        <source>Požadovaná stránka nebola nájdená!</source>
        <translation>The requested page was not found!</translation>
    </message>
    <message>
        <source>Nešpecifikovaná chyba!</source>
        <translation>Unspecified error!</translation>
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
        <translation>Unimplemented entity!</translation>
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
        <translation>Password change</translation>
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
        <translation>The old password is not correct!</translation>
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
        <translation>Surcharge time</translation>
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
        <translation>Weekly fund</translation>
    </message>
    <message>
        <source>Mesačný fond</source>
        <translation>Monthly fund</translation>
    </message>
    <message>
        <source>Nadriadený</source>
        <translation>Superior</translation>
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
        <translation>Reference weekly fund</translation>
    </message>
    <message>
        <source>Referenčný mesačný fond</source>
        <translation>Reference monthly fund</translation>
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
        <translation>Balance carried over</translation>
    </message>
    <message>
        <source>Preplatené</source>
        <translation>Paid out</translation>
    </message>
    <message>
        <source>Zrušené</source>
        <translation>Cancelled</translation>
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
        <translation>%1  %2 fund %3</translation>
    </message>
    <message>
        <source> - zostatok: %1</source>
        <translation> - balance: %1</translation>
    </message>
</context>
</TS>
