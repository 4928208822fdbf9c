<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Patience games played from scripts</source>
        <translation>Patiencen, gespielt nach Skripten</translation>
    </message>
    <message>
        <source>Free software for Linux</source>
        <translation>Freie Software für Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tarnwick version 5.12</source>
        <translation>Tarnwick Version 5.12</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A control named with its group: the group&apos;s title, then the control&apos;s caption.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Pile</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>verdeckte Karte</translation>
    </message>
    <message>
        <source>card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: rank, then suit (&quot;seven of hearts&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, %2, 1 card</source>
        <extracomment>A pile&apos;s name: the pile, the card named, the number of cards (&quot;Tableau 3, seven of hearts, 4 cards&quot;).</extracomment>
        <translation>%1, %2, 1 Karte</translation>
    </message>
    <message>
        <source>%1, %2, %3 cards</source>
        <translation>%1, %2, %3 Karten</translation>
    </message>
    <message>
        <source>%1, %2, top card %3, %4 cards</source>
        <extracomment>A pile named by a card under its top: the pile, that card, the top card, the number of cards (&quot;Tableau 5, seven of spades, top card six of diamonds, 6 cards&quot;).</extracomment>
        <translation>%1, %2, oberste Karte %3, %4 Karten</translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source> Attention! Not enough space for display all objects of the solitaire! </source>
        <translation> Achtung! Der Platz reicht nicht, um alle Stapel der Patience zu zeigen! </translation>
    </message>
    <message>
        <source> Hint: decrease size of cards. </source>
        <translation> Tipp: Verkleinern Sie die Karten. </translation>
    </message>
</context>
<context>
    <name>CardsPage</name>
    <message>
        <source>Bicycle</source>
        <translation>Bicycle</translation>
    </message>
    <message>
        <source>Frosty excitement</source>
        <translation>Frostiger Zauber</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satin</translation>
    </message>
    <message>
        <source>Windows-95</source>
        <translation>Windows-95</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Wide border</source>
        <translation>Breiter Rahmen</translation>
    </message>
    <message>
        <source>Light border</source>
        <translation>Heller Rahmen</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Vertical increment</source>
        <translation>Senkrechter Versatz</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Auto scaling</source>
        <translation>Automatisch anpassen</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Weiteres</translation>
    </message>
    <message>
        <source>Rounded corners</source>
        <translation>Abgerundete Ecken</translation>
    </message>
    <message>
        <source>Border color:</source>
        <translation>Randfarbe:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Card set</source>
        <translation>Kartensatz</translation>
    </message>
</context>
<context>
    <name>CustomGroupDialog</name>
    <message>
        <source>Custom group</source>
        <translation>Eigene Gruppe</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>Blätter:</translation>
    </message>
    <message>
        <source>Cell:</source>
        <translation>Zelle:</translation>
    </message>
    <message>
        <source>Foundation:</source>
        <translation>Ablage:</translation>
    </message>
    <message>
        <source>Reserve:</source>
        <translation>Reserve:</translation>
    </message>
    <message>
        <source>Stock:</source>
        <translation>Talon:</translation>
    </message>
    <message>
        <source>Tableau:</source>
        <translation>Tableau:</translation>
    </message>
    <message>
        <source>Waste:</source>
        <translation>Abwurf:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CustomizeSheet</name>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Rückseite</translation>
    </message>
</context>
<context>
    <name>DemoPlayer</name>
    <message>
        <source>Demo: press any key or click to stop.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElapsedClock</name>
    <message>
        <source>Time: %1:%2:%3</source>
        <extracomment>The elapsed time in the menu bar: hours, minutes, seconds of two digits each.</extracomment>
        <translation>Zeit: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>GameNames</name>
    <message>
        <source>Acme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aglet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agnes Bernauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agnes Sorel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agnes Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alaska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ali Baba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All in a Row</source>
        <translation>Alle in einer Reihe</translation>
    </message>
    <message>
        <source>Alternation</source>
        <translation>Wechsel</translation>
    </message>
    <message>
        <source>American Canister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American Toad</source>
        <translation>Amerikanische Kröte</translation>
    </message>
    <message>
        <source>Ants</source>
        <translation>Ameisen</translation>
    </message>
    <message>
        <source>Athena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auld Lang Syne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aunt Mary</source>
        <translation>Tante Mary</translation>
    </message>
    <message>
        <source>Australian Patience</source>
        <translation>Australische Patience</translation>
    </message>
    <message>
        <source>Baby Spiderette</source>
        <translation>Kleine Spiderette</translation>
    </message>
    <message>
        <source>Baker&apos;s Dozen</source>
        <translation>Bäckerdutzend</translation>
    </message>
    <message>
        <source>Baker&apos;s Game</source>
        <translation>Bäckerspiel</translation>
    </message>
    <message>
        <source>Baroness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bastion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batsford</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bear River</source>
        <translation>Bärenfluss</translation>
    </message>
    <message>
        <source>Beleaguered Castle</source>
        <translation>Belagerte Burg</translation>
    </message>
    <message>
        <source>Betsy Ross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Forty</source>
        <translation>Große Vierzig</translation>
    </message>
    <message>
        <source>Big Harp</source>
        <translation>Große Harfe</translation>
    </message>
    <message>
        <source>Bisley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Hole</source>
        <translation>Schwarzes Loch</translation>
    </message>
    <message>
        <source>Black Widow</source>
        <translation>Schwarze Witwe</translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation>Blockade</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Breakwater</source>
        <translation>Wellenbrecher</translation>
    </message>
    <message>
        <source>British Canister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy Aces</source>
        <translation>Fleißige Asse</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>Canfield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpet</source>
        <translation>Teppich</translation>
    </message>
    <message>
        <source>Cassim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castles in Spain</source>
        <translation>Luftschlösser</translation>
    </message>
    <message>
        <source>Chameleon</source>
        <translation>Chamäleon</translation>
    </message>
    <message>
        <source>Chinaman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Discipline</source>
        <translation>Chinesische Disziplin</translation>
    </message>
    <message>
        <source>Chinese Solitaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congress</source>
        <translation>Kongress</translation>
    </message>
    <message>
        <source>Contradance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courtyard</source>
        <translation>Innenhof</translation>
    </message>
    <message>
        <source>Cruel</source>
        <translation>Grausam</translation>
    </message>
    <message>
        <source>Deuces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diplomat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Easthaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double FreeCell</source>
        <translation>Doppel-FreeCell</translation>
    </message>
    <message>
        <source>Double Golf</source>
        <translation>Doppel-Golf</translation>
    </message>
    <message>
        <source>Double Klondike</source>
        <translation>Doppel-Klondike</translation>
    </message>
    <message>
        <source>Double Pyramid</source>
        <translation>Doppelpyramide</translation>
    </message>
    <message>
        <source>Double Russian Solitaire</source>
        <translation>Doppelte Russische Patience</translation>
    </message>
    <message>
        <source>Double Yukon</source>
        <translation>Doppel-Yukon</translation>
    </message>
    <message>
        <source>Eagle Wing</source>
        <translation>Adlerflügel</translation>
    </message>
    <message>
        <source>Easthaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Off</source>
        <translation>Acht ab</translation>
    </message>
    <message>
        <source>Elba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Aufzug</translation>
    </message>
    <message>
        <source>Emperor</source>
        <translation>Kaiser</translation>
    </message>
    <message>
        <source>Escalator</source>
        <translation>Rolltreppe</translation>
    </message>
    <message>
        <source>Eternal Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Famous Fifty</source>
        <translation>Berühmte Fünfzig</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Fächer</translation>
    </message>
    <message>
        <source>Fastness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flower Garden</source>
        <translation>Blumengarten</translation>
    </message>
    <message>
        <source>ForeCell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortress</source>
        <translation>Festung</translation>
    </message>
    <message>
        <source>Fortune&apos;s Favor</source>
        <translation>Glücksgunst</translation>
    </message>
    <message>
        <source>Forty Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forty Thieves</source>
        <translation>Vierzig Räuber</translation>
    </message>
    <message>
        <source>Forty and Eight</source>
        <translation>Vierzig und acht</translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation>Vier Jahreszeiten</translation>
    </message>
    <message>
        <source>Free Fan</source>
        <translation>Freier Fächer</translation>
    </message>
    <message>
        <source>FreeCell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gargantua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold Mine</source>
        <translation>Goldmine</translation>
    </message>
    <message>
        <source>Golf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Measure</source>
        <translation>Gutes Maß</translation>
    </message>
    <message>
        <source>Grandfather&apos;s Clock</source>
        <translation>Großvaters Uhr</translation>
    </message>
    <message>
        <source>Gypsy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>Harfe</translation>
    </message>
    <message>
        <source>House in the Wood</source>
        <translation>Haus im Wald</translation>
    </message>
    <message>
        <source>House on the Hill</source>
        <translation>Haus auf dem Hügel</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interchange</source>
        <translation>Austausch</translation>
    </message>
    <message>
        <source>Irmgard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Josephine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumbo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King Albert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King Only Baker&apos;s Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kingsley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klondike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klondike by threes</source>
        <translation>Klondike, drei Karten</translation>
    </message>
    <message>
        <source>La Belle Lucie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lanes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le Cadran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Begrenzt</translation>
    </message>
    <message>
        <source>Little Forty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Piles</source>
        <translation>Glückshaufen</translation>
    </message>
    <message>
        <source>Lucky Thirteen</source>
        <translation>Glückliche Dreizehn</translation>
    </message>
    <message>
        <source>Maria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Martha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milligan Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miss Milligan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moosehide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mrs Mop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napoleon&apos;s Square</source>
        <translation>Napoleons Quadrat</translation>
    </message>
    <message>
        <source>Nestor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Ten</source>
        <translation>Nummer zehn</translation>
    </message>
    <message>
        <source>Open Jumbo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Spider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penelope&apos;s Web</source>
        <translation>Penelopes Gewebe</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perseverance</source>
        <translation>Beharrlichkeit</translation>
    </message>
    <message>
        <source>Phantom Blockade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese Solitaire</source>
        <translation>Portugiesische Patience</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Quadrille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raglan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>Rank and File</source>
        <translation>Reih und Glied</translation>
    </message>
    <message>
        <source>Red and Black</source>
        <translation>Rot und Schwarz</translation>
    </message>
    <message>
        <source>Relaxed FreeCell</source>
        <translation>Entspanntes FreeCell</translation>
    </message>
    <message>
        <source>Relaxed Golf</source>
        <translation>Entspanntes Golf</translation>
    </message>
    <message>
        <source>Relaxed Pyramid</source>
        <translation>Entspannte Pyramide</translation>
    </message>
    <message>
        <source>Relaxed Seahaven Towers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaxed Spider</source>
        <translation>Entspanntes Spider</translation>
    </message>
    <message>
        <source>Robert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal Cotillion</source>
        <translation>Königlicher Kotillon</translation>
    </message>
    <message>
        <source>Russian Solitaire</source>
        <translation>Russische Patience</translation>
    </message>
    <message>
        <source>Saratoga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scorpion</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Scorpion II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scotch Patience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seahaven Towers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamrocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siegecraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Simon</source>
        <translation>Einfacher Simon</translation>
    </message>
    <message>
        <source>Sir Tommy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somerset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish Patience</source>
        <translation>Spanische Patience</translation>
    </message>
    <message>
        <source>Spider four suits</source>
        <translation>Spider, vier Farben</translation>
    </message>
    <message>
        <source>Spider one suit</source>
        <translation>Spider, eine Farbe</translation>
    </message>
    <message>
        <source>Spider two suits</source>
        <translation>Spider, zwei Farben</translation>
    </message>
    <message>
        <source>Spiderette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spidike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Stonewall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storehouse</source>
        <translation>Vorratshaus</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Streets</source>
        <translation>Straßen</translation>
    </message>
    <message>
        <source>Streets and Alleys</source>
        <translation>Straßen und Gassen</translation>
    </message>
    <message>
        <source>Stronghold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sultan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Flower Garden</source>
        <translation>Großer Blumengarten</translation>
    </message>
    <message>
        <source>Superior Canfield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tam O&apos;Shanter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarantula</source>
        <translation>Tarantel</translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation>Bedacht</translation>
    </message>
    <message>
        <source>Three Blind Mice</source>
        <translation>Drei blinde Mäuse</translation>
    </message>
    <message>
        <source>Three Shuffles and a Draw</source>
        <translation>Dreimal mischen, einmal ziehen</translation>
    </message>
    <message>
        <source>Thumb and Pouch</source>
        <translation>Daumen und Beutel</translation>
    </message>
    <message>
        <source>Trefoil</source>
        <translation>Kleeblatt</translation>
    </message>
    <message>
        <source>TriPeaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trillium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegas Klondike</source>
        <translation>Vegas-Klondike</translation>
    </message>
    <message>
        <source>Wasp</source>
        <translation>Wespe</translation>
    </message>
    <message>
        <source>Westcliff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Westhaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whitehead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whitehorse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will o&apos; the Wisp</source>
        <translation>Irrlicht</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Windmühle</translation>
    </message>
    <message>
        <source>Yukon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beehive</source>
        <translation>Bienenkorb</translation>
    </message>
    <message>
        <source>Block Ten</source>
        <translation>Zehnerblock</translation>
    </message>
    <message>
        <source>Bristol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chessboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Citadel</source>
        <translation>Zitadelle</translation>
    </message>
    <message>
        <source>Elevens</source>
        <translation>Elfer</translation>
    </message>
    <message>
        <source>Fourteen Out</source>
        <translation>Vierzehn raus</translation>
    </message>
    <message>
        <source>Gay Gordons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perpetual Motion</source>
        <translation>Perpetuum mobile</translation>
    </message>
    <message>
        <source>Pile On</source>
        <translation>Aufstapeln</translation>
    </message>
    <message>
        <source>Quatorze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Pairs</source>
        <translation>Einfache Paare</translation>
    </message>
    <message>
        <source>Thirteens</source>
        <translation>Dreizehner</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akkordeon</translation>
    </message>
    <message>
        <source>Challenge FreeCell</source>
        <translation>FreeCell-Herausforderung</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Zudecken</translation>
    </message>
    <message>
        <source>Glenwood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrace</source>
        <translation>Terrasse</translation>
    </message>
    <message>
        <source>Aces Up</source>
        <translation>Asse hoch</translation>
    </message>
    <message>
        <source>Montana</source>
        <translation>Montana</translation>
    </message>
    <message>
        <source>Napoleon&apos;s Tomb</source>
        <translation>Napoleons Grab</translation>
    </message>
    <message>
        <source>Osmosis</source>
        <translation>Osmose</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Einblick</translation>
    </message>
    <message>
        <source>Union Square</source>
        <translation>Union Square</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tarnwick Help</source>
        <translation>Tarnwick-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>&lt;p&gt;Help topic %1 was not found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Hilfethema %1 wurde nicht gefunden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>HintCommand</name>
    <message>
        <source>Looking for a hint...</source>
        <translation>Suche einen Tipp ...</translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>ace</source>
        <translation type="unfinished">Ass</translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished">Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished">Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished">Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished">Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished">Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation type="unfinished">Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation type="unfinished">Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation type="unfinished">Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation type="unfinished">Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation type="unfinished">Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation type="unfinished">Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation type="unfinished">König</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation type="unfinished">Herz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation type="unfinished">Karo</translation>
    </message>
    <message>
        <source>spades</source>
        <translation type="unfinished">Pik</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation type="unfinished">Kreuz</translation>
    </message>
    <message>
        <source>column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>foundation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished">%1 %2</translation>
    </message>
    <message>
        <source>to a foundation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the foundation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>onto the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>onto %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to a free cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to an empty column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gather the columns and deal them again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal from the stock onto the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the waste back over onto the stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the top card of the stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the next %1 cards of the stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card</source>
        <translation type="unfinished">Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: rank, then suit (&quot;six of diamonds&quot;).</extracomment>
        <translation type="unfinished">%2 %1</translation>
    </message>
    <message>
        <source>Turn over the top card of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the %1 out of its pile and move it %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair the %1 with the %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the %1 and the card on it %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the %1 and the %2 cards on it %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <translation type="unfinished">%1.</translation>
    </message>
    <message>
        <source>%1 (a suggestion).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This deal cannot be won from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No move leads anywhere new.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No moves left.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageChoicePage</name>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Top color:</source>
        <translation>Farbe oben:</translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation>Farbe unten:</translation>
    </message>
    <message>
        <source>(select first item on listbox for solid color)</source>
        <translation>(für eine einfarbige Fläche den ersten Eintrag der Liste wählen)</translation>
    </message>
    <message>
        <source> solid color</source>
        <translation> einfarbig</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Kartenrückseite</translation>
    </message>
    <message>
        <source>Solid color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Rand:</translation>
    </message>
</context>
<context>
    <name>LoadGameDialog</name>
    <message>
        <source>Load game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Gespeicherte Spiele</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tarnwick</source>
        <translation>Tarnwick</translation>
    </message>
    <message>
        <source>The game is won.</source>
        <translation>Das Spiel ist gewonnen.</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal #%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>New game...	CTRL+N</source>
        <translation>Neues Spiel...	CTRL+N</translation>
    </message>
    <message>
        <source>Add to favorite	CTRL+A</source>
        <translation>Zu Favoriten hinzufügen	CTRL+A</translation>
    </message>
    <message>
        <source>Restart	CTRL+R</source>
        <translation>Neu beginnen	CTRL+R</translation>
    </message>
    <message>
        <source>Find similar...	CTRL+D</source>
        <translation>Ähnliche finden...	CTRL+D</translation>
    </message>
    <message>
        <source>Load...	CTRL+L</source>
        <translation>Laden...	CTRL+L</translation>
    </message>
    <message>
        <source>Save...	CTRL+S</source>
        <translation>Speichern...	CTRL+S</translation>
    </message>
    <message>
        <source>E&amp;xit	ALT+F4</source>
        <translation>&amp;Beenden	ALT+F4</translation>
    </message>
    <message>
        <source>Statistics...	CTRL+E</source>
        <translation>Statistik...	CTRL+E</translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+Shift+R</source>
        <translation>Dieses Spiel neu beginnen	Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Select deal...	Ctrl+G</source>
        <translation>Spiel wählen...	Ctrl+G</translation>
    </message>
    <message>
        <source>Winnable deals only	Ctrl+Shift+W</source>
        <translation>Nur gewinnbare Spiele	Ctrl+Shift+W</translation>
    </message>
    <message>
        <source>&amp;Background...	CTRL+B</source>
        <translation>&amp;Hintergrund...	CTRL+B</translation>
    </message>
    <message>
        <source>&amp;Cards view...	CTRL+V</source>
        <translation>&amp;Karten...	CTRL+V</translation>
    </message>
    <message>
        <source>&amp;Suit...	CTRL+T</source>
        <translation>&amp;Rückseite...	CTRL+T</translation>
    </message>
    <message>
        <source>status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation>Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Y</source>
        <translation>Wiederholen	Ctrl+Y</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>Tipp	H</translation>
    </message>
    <message>
        <source>Turn uncovered cards	Ctrl+Shift+T</source>
        <translation>Freigelegte Karten aufdecken	Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Move safe cards to the foundations	Ctrl+Shift+F</source>
        <translation>Sichere Karten auf die Ablagen legen	Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>Animation	Ctrl+Shift+A</source>
        <translation>Animation	Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Can this still be won?	Ctrl+Shift+C</source>
        <translation>Noch zu gewinnen?	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Info 	CTRL+I</source>
        <translation>Info 	CTRL+I</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>&amp;Rules	CTRL+H</source>
        <translation>&amp;Regeln	CTRL+H</translation>
    </message>
    <message>
        <source>&amp;User manual	F1</source>
        <translation>&amp;Handbuch	F1</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Tarnwick home page</source>
        <translation>&amp;Tarnwick-Webseite</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Zug</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Demo	D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the game at the next start	Ctrl+Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to move	Ctrl+Shift+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pile outlines and counts</source>
        <translation>Stapelumrisse und -zahlen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! New best time!</source>
        <translation>Herzlichen Glückwunsch! Neue Bestzeit!</translation>
    </message>
    <message>
        <source>Congratulations! The game is won!</source>
        <translation>Herzlichen Glückwunsch! Das Spiel ist gewonnen!</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Abwurf</translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Tableau</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>At least one check box must be set.</source>
        <translation>Mindestens ein Kästchen muss angekreuzt sein.</translation>
    </message>
    <message>
        <source>The selected group has not solitaires. Please select other group.</source>
        <translation>Die gewählte Gruppe enthält keine Patiencen. Bitte wählen Sie eine andere Gruppe.</translation>
    </message>
    <message>
        <source>Please select a game.</source>
        <translation>Bitte wählen Sie ein Spiel.</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Limit is reached.</source>
        <translation>Die Grenze ist erreicht.</translation>
    </message>
    <message>
        <source>The solitaire is added successfully.</source>
        <translation>Die Patience wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Script file not found!</source>
        <translation>Skriptdatei nicht gefunden!</translation>
    </message>
    <message>
        <source>Warning. File already exist. Overwrite?</source>
        <translation>Achtung: Die Datei gibt es schon. Überschreiben?</translation>
    </message>
    <message>
        <source>Game saved</source>
        <translation>Spiel gespeichert</translation>
    </message>
    <message>
        <source>Error operation of save!</source>
        <translation>Fehler beim Speichern!</translation>
    </message>
    <message>
        <source>Error delete file</source>
        <translation>Fehler beim Löschen der Datei</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
    <message>
        <source>The file name may not contain any of the characters &lt; &gt; &quot; \ / * ? : |</source>
        <translation>Der Dateiname darf keines der Zeichen &lt; &gt; &quot; \ / * ? : | enthalten</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>The file name may not contain control characters.</source>
        <translation>Der Dateiname darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Error. Unknow rank found</source>
        <translation>Fehler: unbekannter Kartenwert gefunden</translation>
    </message>
    <message>
        <source>Error. Unknow suit found</source>
        <translation>Fehler: unbekannte Farbe gefunden</translation>
    </message>
    <message>
        <source>Error. Unknow side of card found</source>
        <translation>Fehler: unbekannte Kartenseite gefunden</translation>
    </message>
    <message>
        <source>Error. Invalid amount of cards</source>
        <translation>Fehler: falsche Anzahl Karten</translation>
    </message>
</context>
<context>
    <name>MoveAnnouncements</name>
    <message>
        <source>Holding the %1</source>
        <extracomment>Said when cards are picked up: the deepest card of those held.</extracomment>
        <translation>Aufgenommen: %1</translation>
    </message>
    <message>
        <source>Holding the %1 and %2 more cards</source>
        <translation>Aufgenommen: %1 und %2 weitere Karten</translation>
    </message>
    <message>
        <source>Put back on %1</source>
        <translation>Zurückgelegt auf %1</translation>
    </message>
    <message>
        <source>Put on %1</source>
        <extracomment>Said after a drop: the card the dropped ones now lie on, or the empty pile.</extracomment>
        <translation>Abgelegt auf %1</translation>
    </message>
    <message>
        <source>Put on the %1</source>
        <translation>Abgelegt auf %1</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Part of a name</source>
        <translation>Teil eines Namens</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>Patience</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Custom group</source>
        <translation>Eigene Gruppe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Keine Vorschau</translation>
    </message>
</context>
<context>
    <name>PositionVerdict</name>
    <message>
        <source>Winnable</source>
        <translation>Gewinnbar</translation>
    </message>
    <message>
        <source>Not winnable any more</source>
        <translation>Nicht mehr gewinnbar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Cannot be won</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Error allocate memory. &quot;Undo&quot; and &quot;Redo&quot; operations are disabled</source>
        <translation>Speicher kann nicht reserviert werden. &quot;Rückgängig&quot; und &quot;Wiederholen&quot; sind abgeschaltet</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source> The current object is disabled, see rules for more information.</source>
        <translation> Dieser Stapel ist gesperrt; Näheres steht in den Regeln.</translation>
    </message>
    <message>
        <source> The card is covered by other cards.</source>
        <translation> Die Karte ist von anderen Karten verdeckt.</translation>
    </message>
    <message>
        <source>any suit</source>
        <translation>beliebige Farbe</translation>
    </message>
    <message>
        <source>alternative color</source>
        <translation>abwechselnd rot und schwarz</translation>
    </message>
    <message>
        <source>same suit</source>
        <translation>gleiche Farbe</translation>
    </message>
    <message>
        <source>same color</source>
        <translation>gleiche Kartenfarbe (rot oder schwarz)</translation>
    </message>
    <message>
        <source>any suit except same</source>
        <translation>jede Farbe außer der gleichen</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>Zweierschritten</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>Dreierschritten</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>Viererschritten</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>Fünferschritten</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>Sechserschritten</translation>
    </message>
    <message>
        <source>sevens</source>
        <translation>Siebenerschritten</translation>
    </message>
    <message>
        <source>eights</source>
        <translation>Achterschritten</translation>
    </message>
    <message>
        <source>nines</source>
        <translation>Neunerschritten</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>Zehnerschritten</translation>
    </message>
    <message>
        <source>elevens</source>
        <translation>Elferschritten</translation>
    </message>
    <message>
        <source>twelves</source>
        <translation>Zwölferschritten</translation>
    </message>
    <message>
        <source>(maximum 1 card in the pile)</source>
        <translation>(höchstens 1 Karte im Stapel)</translation>
    </message>
    <message>
        <source> (maximum %1 cards in the pile)</source>
        <translation> (höchstens %1 Karten im Stapel)</translation>
    </message>
    <message>
        <source>Unlimited redeals. </source>
        <translation>Beliebig oft neu verteilen. </translation>
    </message>
    <message>
        <source>No redeals. </source>
        <translation>Kein Neuverteilen. </translation>
    </message>
    <message>
        <source>1 redeal left. </source>
        <translation>Noch 1 Mal neu verteilen. </translation>
    </message>
    <message>
        <source>%1 redeals left. </source>
        <translation>Noch %1 Mal neu verteilen. </translation>
    </message>
    <message>
        <source>Unlimited redials. </source>
        <translation>Beliebig viele Durchgänge. </translation>
    </message>
    <message>
        <source>No redials. </source>
        <translation>Keine weiteren Durchgänge. </translation>
    </message>
    <message>
        <source>1 redial left. </source>
        <translation>Noch 1 Durchgang. </translation>
    </message>
    <message>
        <source>%1 redials left. </source>
        <translation>Noch %1 Durchgänge. </translation>
    </message>
    <message>
        <source>to the cell.</source>
        <translation>auf die Zelle.</translation>
    </message>
    <message>
        <source>to the tableau.</source>
        <translation>auf das Tableau.</translation>
    </message>
    <message>
        <source>to the tableau or to the cell.</source>
        <translation>auf das Tableau oder die Zelle.</translation>
    </message>
    <message>
        <source>to the foundation.</source>
        <translation>auf die Ablage.</translation>
    </message>
    <message>
        <source>to the foundation or to the cell.</source>
        <translation>auf die Ablage oder die Zelle.</translation>
    </message>
    <message>
        <source>to the foundation or to the tableau.</source>
        <translation>auf die Ablage oder das Tableau.</translation>
    </message>
    <message>
        <source>to the foundation or to the tableau or to the cell.</source>
        <translation>auf die Ablage, das Tableau oder die Zelle.</translation>
    </message>
    <message>
        <source> Space will be filled from the stock or the waste.</source>
        <translation> Eine Lücke wird aus dem Talon oder dem Abwurf gefüllt.</translation>
    </message>
    <message>
        <source> Space will be filled from the stock.</source>
        <translation> Eine Lücke wird aus dem Talon gefüllt.</translation>
    </message>
    <message>
        <source> Space will be filled from the waste or the stock.</source>
        <translation> Eine Lücke wird aus dem Abwurf oder dem Talon gefüllt.</translation>
    </message>
    <message>
        <source> Space will be filled from the waste.</source>
        <translation> Eine Lücke wird aus dem Abwurf gefüllt.</translation>
    </message>
    <message>
        <source>Click to gather the tableaus and deal them again. </source>
        <translation>Klicken, um das Tableau einzusammeln und neu zu verteilen. </translation>
    </message>
    <message>
        <source>You may draw one buried card (merci). </source>
        <translation>Sie dürfen eine verdeckte Karte ziehen (Merci). </translation>
    </message>
    <message>
        <source>Click for move a card to the waste.</source>
        <translation>Klicken, um eine Karte auf den Abwurf zu legen.</translation>
    </message>
    <message>
        <source>Click for move cards to the waste.</source>
        <translation>Klicken, um Karten auf den Abwurf zu legen.</translation>
    </message>
    <message>
        <source>Click for move cards to the tableaus.</source>
        <translation>Klicken, um Karten auf das Tableau zu verteilen.</translation>
    </message>
    <message>
        <source>Click for move a card to the foundation.</source>
        <translation>Klicken, um eine Karte auf die Ablage zu legen.</translation>
    </message>
    <message>
        <source>Click for move cards to reserves.</source>
        <translation>Klicken, um Karten auf die Reserven zu verteilen.</translation>
    </message>
    <message>
        <source>Click for move cards from the waste</source>
        <translation>Klicken, um die Karten vom Abwurf zurückzuholen</translation>
    </message>
    <message>
        <source>Build down in %1 from %2 to %3. </source>
        <translation>Absteigend anlegen, %1, von %2 bis %3. </translation>
    </message>
    <message>
        <source>Build up in %1 from %2 to %3. </source>
        <translation>Aufsteigend anlegen, %1, von %2 bis %3. </translation>
    </message>
    <message>
        <source>Build down in %1 from %2(maximum 1 card in the pile). </source>
        <translation>Absteigend anlegen, %1, ab %2 (höchstens 1 Karte im Stapel). </translation>
    </message>
    <message>
        <source>Build up in %1 from %2(maximum 1 card in the pile). </source>
        <translation>Aufsteigend anlegen, %1, ab %2 (höchstens 1 Karte im Stapel). </translation>
    </message>
    <message>
        <source>Build down in %1 from %2 (maximum %3 cards in the pile). </source>
        <translation>Absteigend anlegen, %1, ab %2 (höchstens %3 Karten im Stapel). </translation>
    </message>
    <message>
        <source>Build up in %1 from %2 (maximum %3 cards in the pile). </source>
        <translation>Aufsteigend anlegen, %1, ab %2 (höchstens %3 Karten im Stapel). </translation>
    </message>
    <message>
        <source>Build down by %1 in %2 from %3 to %4. </source>
        <translation>Absteigend in %1 anlegen, %2, von %3 bis %4. </translation>
    </message>
    <message>
        <source>Build up by %1 in %2 from %3 to %4. </source>
        <translation>Aufsteigend in %1 anlegen, %2, von %3 bis %4. </translation>
    </message>
    <message>
        <source>Build down by %1 in %2 from %3. </source>
        <translation>Absteigend in %1 anlegen, %2, ab %3. </translation>
    </message>
    <message>
        <source>Build up by %1 in %2 from %3. </source>
        <translation>Aufsteigend in %1 anlegen, %2, ab %3. </translation>
    </message>
    <message>
        <source>Move suite (packed sequince).</source>
        <translation>Eine ganze Farbfolge ablegen.</translation>
    </message>
    <message>
        <source> Completed suits come here by themselves. </source>
        <translation> Vollständige Farbfolgen kommen von selbst hierher. </translation>
    </message>
    <message>
        <source>Discard pairs that add up to 13; a King goes alone. </source>
        <translation>Paare mit der Summe 13 ablegen; ein König geht allein. </translation>
    </message>
    <message>
        <source>Discard pairs of the same rank. </source>
        <translation>Paare gleichen Werts ablegen. </translation>
    </message>
    <message>
        <source>Build up or down. </source>
        <translation>Auf- oder absteigend anlegen. </translation>
    </message>
    <message>
        <source> Top card is available for play. </source>
        <translation> Die oberste Karte ist spielbar. </translation>
    </message>
    <message>
        <source> You may not wrap (ie Ace to King). </source>
        <translation> Kein Übergang (etwa vom Ass zum König). </translation>
    </message>
    <message>
        <source> %1. </source>
        <translation> %1. </translation>
    </message>
    <message>
        <source>Build any way %1. </source>
        <translation>Beliebig anlegen, %1. </translation>
    </message>
    <message>
        <source>Build down in %1. </source>
        <translation>Absteigend anlegen, %1. </translation>
    </message>
    <message>
        <source>Build up in %1. </source>
        <translation>Aufsteigend anlegen, %1. </translation>
    </message>
    <message>
        <source>Build up or down in %1. </source>
        <translation>Auf- oder absteigend anlegen, %1. </translation>
    </message>
    <message>
        <source>Only one card can move. </source>
        <translation>Nur einzelne Karten ziehen. </translation>
    </message>
    <message>
        <source>Rule of taking cards: %1 and any ranks. </source>
        <translation>Aufnehmen: %1, beliebige Werte. </translation>
    </message>
    <message>
        <source>Rule of taking cards: %1. </source>
        <translation>Aufnehmen: %1. </translation>
    </message>
    <message>
        <source>Runs move as far as the free cells and empty piles allow. </source>
        <translation>Folgen ziehen, soweit freie Zellen und leere Stapel reichen. </translation>
    </message>
    <message>
        <source>Move the top card or the whole pile. </source>
        <translation>Die oberste Karte oder den ganzen Stapel ziehen. </translation>
    </message>
    <message>
        <source>Only on card can be placed on an empty pile. </source>
        <translation>Auf einen leeren Stapel nur eine Karte legen. </translation>
    </message>
    <message>
        <source>You may put a card on top face down card. </source>
        <translation>Karten dürfen auf eine verdeckte Karte gelegt werden. </translation>
    </message>
    <message>
        <source>Build in descending sequence. </source>
        <translation>Absteigend anlegen. </translation>
    </message>
    <message>
        <source>Build in ascending or descending sequence. </source>
        <translation>Auf- oder absteigend anlegen. </translation>
    </message>
    <message>
        <source>Build in equal rank. </source>
        <translation>Gleiche Werte anlegen. </translation>
    </message>
    <message>
        <source>Build in the same suit. </source>
        <translation>In gleicher Farbe anlegen. </translation>
    </message>
    <message>
        <source>Maximum cards are %1. </source>
        <translation>Höchstens %1 Karten. </translation>
    </message>
    <message>
        <source>Move top card %1</source>
        <translation>Die oberste Karte %1</translation>
    </message>
    <message>
        <source>Move any card %1</source>
        <translation>Jede Karte %1</translation>
    </message>
    <message>
        <source>Only a top card available for play. </source>
        <translation>Nur die oberste Karte ist spielbar. </translation>
    </message>
    <message>
        <source>Move a top card %1</source>
        <translation>Die oberste Karte %1</translation>
    </message>
    <message>
        <source>Move a card %1</source>
        <translation>Eine Karte %1</translation>
    </message>
    <message>
        <source>Drop a card on its partner to discard the pair. </source>
        <translation>Eine Karte auf ihren Partner legen, um das Paar abzulegen. </translation>
    </message>
    <message>
        <source>Click to gather the tableaus into the stock. </source>
        <translation>Klicken, um das Tableau in den Talon einzusammeln. </translation>
    </message>
    <message>
        <source>Click to close up the gaps and fill them from the stock. </source>
        <translation>Klicken, um die Lücken zu schließen und aus dem Talon zu füllen. </translation>
    </message>
    <message>
        <source>Cards from the stock fill the emptied spaces. </source>
        <translation>Karten aus dem Talon füllen die geleerten Plätze. </translation>
    </message>
    <message>
        <source>Discard pairs that add up to %1. </source>
        <translation>Paare mit der Summe %1 ablegen. </translation>
    </message>
    <message>
        <source>Discard pairs that add up to %1; Jacks, Queens and Kings pair with their own rank. </source>
        <translation>Paare mit der Summe %1 ablegen; Buben, Damen und Könige paaren sich mit ihresgleichen. </translation>
    </message>
    <message>
        <source>Discard pairs that add up to %1; a King pairs with a Queen of another suit and a Jack with a Jack. </source>
        <translation>Paare mit der Summe %1 ablegen; ein König paart sich mit einer Dame anderer Farbe, ein Bube mit einem Buben. </translation>
    </message>
    <message>
        <source>Discard pairs that add up to %1; a Jack, a Queen and a King go together. </source>
        <translation>Paare mit der Summe %1 ablegen; Bube, Dame und König gehen zusammen. </translation>
    </message>
    <message>
        <source>The two cards must lie next to each other, corners included. </source>
        <translation>Die beiden Karten müssen nebeneinander liegen, auch über Eck. </translation>
    </message>
    <message>
        <source>The two cards must lie in one row or one column. </source>
        <translation>Die beiden Karten müssen in einer Reihe oder einer Spalte liegen. </translation>
    </message>
    <message>
        <source>Move four cards of one rank here at once. </source>
        <translation>Vier Karten gleichen Werts auf einmal hierher legen. </translation>
    </message>
    <message>
        <source>Four of a kind on a tableau comes here by itself. </source>
        <translation>Vier gleiche Werte auf einem Tableau kommen von selbst hierher. </translation>
    </message>
    <message>
        <source>Build down in %1; the first card played to a foundation sets the rank they all start from. </source>
        <translation>Absteigend anlegen, %1; die erste Karte auf einer Ablage bestimmt den Wert, mit dem alle Ablagen beginnen. </translation>
    </message>
    <message>
        <source>Build up in %1; the first card played to a foundation sets the rank they all start from. </source>
        <translation>Aufsteigend anlegen, %1; die erste Karte auf einer Ablage bestimmt den Wert, mit dem alle Ablagen beginnen. </translation>
    </message>
    <message>
        <source>Build on cards of the same rank in %1. </source>
        <translation>Auf Karten gleichen Werts anlegen, %1. </translation>
    </message>
    <message>
        <source>Discard pairs of the same suit. </source>
        <translation>Paare gleicher Farbe ablegen. </translation>
    </message>
    <message>
        <source>Build on cards of the same rank, or in %1 whatever the rank. </source>
        <translation>Auf Karten gleichen Werts anlegen, oder %1 mit beliebigem Wert. </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Only a card from a reserve starts an empty pile. </source>
        <translation>Nur eine Karte aus einer Reserve beginnt einen leeren Stapel. </translation>
    </message>
    <message>
        <source>Only a card from the waste starts an empty pile. </source>
        <translation>Nur eine Karte vom Abwurf beginnt einen leeren Stapel. </translation>
    </message>
    <message>
        <source>Only a card from a reserve starts an empty pile; once the reserves are empty, only one from the waste. </source>
        <translation>Nur eine Karte aus einer Reserve beginnt einen leeren Stapel; sind die Reserven leer, nur eine vom Abwurf. </translation>
    </message>
    <message>
        <source>Only a card from a reserve starts an empty pile; once the reserves are empty, any card. </source>
        <translation>Nur eine Karte aus einer Reserve beginnt einen leeren Stapel; sind die Reserven leer, jede Karte. </translation>
    </message>
    <message>
        <source>Its cards go only to the foundations. </source>
        <translation>Seine Karten gehen nur auf die Ablagen. </translation>
    </message>
    <message>
        <source>The pile moves only whole. </source>
        <translation>Der Stapel zieht nur als Ganzes. </translation>
    </message>
    <message>
        <source>A pile comes here only from %1 places further along the row. </source>
        <translation>Ein Stapel kommt nur aus %1 Plätzen weiter hinten in der Reihe hierher. </translation>
    </message>
    <message>
        <source>Click to gather the cards out of sequence and deal them again, a gap after each sequence. </source>
        <translation>Klicken, um die Karten außerhalb der Folgen einzusammeln und neu zu verteilen, mit einer Lücke hinter jeder Folge. </translation>
    </message>
    <message>
        <source>After the Ace comes a %1 again. </source>
        <translation>Nach dem Ass kommt wieder %1. </translation>
    </message>
    <message>
        <source>After the King comes a %1 again. </source>
        <translation>Nach dem König kommt wieder %1. </translation>
    </message>
    <message>
        <source>After the Ace comes another Ace, and then back up. </source>
        <translation>Nach dem Ass kommt ein weiteres Ass, dann wieder aufwärts. </translation>
    </message>
    <message>
        <source>After the King comes another King, and then back down. </source>
        <translation>Nach dem König kommt ein weiterer König, dann wieder abwärts. </translation>
    </message>
    <message>
        <source>Discard a card while another pile shows a higher card of its suit; Aces rank highest. </source>
        <translation>Eine Karte ablegen, solange ein anderer Stapel eine höhere Karte ihrer Farbe zeigt; Asse sind am höchsten. </translation>
    </message>
    <message>
        <source>Start from %1, then build any rank in %2. </source>
        <translation>Mit %1 beginnen, dann jeden Rang anlegen, %2. </translation>
    </message>
    <message>
        <source>Build any rank in %1. </source>
        <translation>Jeden Rang anlegen, %1. </translation>
    </message>
    <message>
        <source>A rank goes here only once it lies on the foundation before. </source>
        <translation>Ein Rang kommt hierher erst, wenn er auf der Ablage davor liegt. </translation>
    </message>
    <message>
        <source>No card goes on another here. </source>
        <translation>Hier kommt keine Karte auf eine andere. </translation>
    </message>
    <message>
        <source>Build up or down in %1, each pile one way. </source>
        <translation>Auf- oder absteigend anlegen, %1, jeder Stapel in einer Richtung. </translation>
    </message>
    <message>
        <source>An empty place takes the card one rank above the one to its left, in its suit; at the start of a line, a %1. </source>
        <translation>Ein leerer Platz nimmt die Karte einen Rang über der links daneben, in deren Farbe; am Anfang einer Reihe %1. </translation>
    </message>
</context>
<context>
    <name>SaveNameDialog</name>
    <message>
        <source>Enter file name</source>
        <translation>Dateiname eingeben</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
</context>
<context>
    <name>SelectDealDialog</name>
    <message>
        <source>Select deal</source>
        <translation>Spiel wählen</translation>
    </message>
    <message>
        <source>Deal number (0 to 4294967295):</source>
        <translation>Spielnummer (0 bis 4294967295):</translation>
    </message>
    <message>
        <source>Deal number (0 to 4294967295), or #1 to #2147483647 for the classic FreeCell numbers:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolverAids</name>
    <message>
        <source>Looking for a deal that can be won...</source>
        <translation>Suche ein gewinnbares Spiel ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This deal is not verified as winnable.</source>
        <translation>Dieses Spiel ist nicht als gewinnbar geprüft.</translation>
    </message>
    <message>
        <source>Winnable deals only is not available for this game: the solver decides too few of its deals (%1 % undecided).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Durchschnittszeit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>No game has been played yet.</source>
        <translation>Es wurde noch kein Spiel gespielt.</translation>
    </message>
    <message>
        <source>All games: %1 played, %2 won (%3 %).</source>
        <translation>Alle Spiele: %1 gespielt, %2 gewonnen (%3 %).</translation>
    </message>
    <message>
        <source>Forget the statistics of every game?</source>
        <translation>Die Statistik aller Spiele vergessen?</translation>
    </message>
</context>
<context>
    <name>StatusAccessibility</name>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Tarnwick</source>
        <translation>Tarnwick</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tarnwick cannot start: %1</source>
        <translation>Tarnwick kann nicht starten: %1</translation>
    </message>
</context>
</TS>
