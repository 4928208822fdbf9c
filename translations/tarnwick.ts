<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patience games played from scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software for Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick version 5.12</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A control named with its group: the group&apos;s title, then the control&apos;s caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>Pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: rank, then suit (&quot;seven of hearts&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, 1 card</source>
        <extracomment>A pile&apos;s name: the pile, the card named, the number of cards (&quot;Tableau 3, seven of hearts, 4 cards&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3 cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, top card %3, %4 cards</source>
        <extracomment>A pile named by a card under its top: the pile, that card, the top card, the number of cards (&quot;Tableau 5, seven of spades, top card six of diamonds, 6 cards&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Attention! Not enough space for display all objects of the solitaire! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hint: decrease size of cards. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardsPage</name>
    <message>
        <source>Bicycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frosty excitement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-95</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical increment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomGroupDialog</name>
    <message>
        <source>Custom group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foundation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tableau:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeSheet</name>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suit</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American Canister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American Toad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ants</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australian Patience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baby Spiderette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baker&apos;s Dozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baker&apos;s Game</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleaguered Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betsy Ross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Forty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Harp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bisley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Widow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blockade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breakwater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British Canister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cassim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Castles in Spain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chameleon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinaman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Discipline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Solitaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contradance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courtyard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruel</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Golf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Klondike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Russian Solitaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Yukon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eagle Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easthaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emperor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escalator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eternal Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Famous Fifty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flower Garden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForeCell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortune&apos;s Favor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forty Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forty Thieves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forty and Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Seasons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Fan</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Golf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grandfather&apos;s Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gypsy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House in the Wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House on the Hill</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky Thirteen</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nestor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Ten</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perseverance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phantom Blockade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese Solitaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank and File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red and Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaxed FreeCell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaxed Golf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaxed Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaxed Seahaven Towers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaxed Spider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal Cotillion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian Solitaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saratoga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scorpion</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spider four suits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spider one suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spider two suits</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stonewall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storehouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streets and Alleys</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thoughtful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Blind Mice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Shuffles and a Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb and Pouch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trefoil</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasp</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yukon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beehive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bristol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chessboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Citadel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourteen Out</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pile On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quatorze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thirteens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge FreeCell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glenwood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aces Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napoleon&apos;s Tomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osmosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Union Square</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tarnwick Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Help topic %1 was not found.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintCommand</name>
    <message>
        <source>Looking for a hint...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clubs</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: rank, then suit (&quot;six of diamonds&quot;).</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Top color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(select first item on listbox for solid color)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> solid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadGameDialog</name>
    <message>
        <source>Load game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tarnwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favorite	CTRL+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart	CTRL+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find similar...	CTRL+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load...	CTRL+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...	CTRL+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit	ALT+F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics...	CTRL+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Background...	CTRL+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cards view...	CTRL+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suit...	CTRL+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn uncovered cards	Ctrl+Shift+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move safe cards to the foundations	Ctrl+Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation	Ctrl+Shift+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info 	CTRL+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules	CTRL+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User manual	F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tarnwick home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart this deal	Ctrl+Shift+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select deal...	Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winnable deals only	Ctrl+Shift+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can this still be won?	Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Congratulations! New best time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations! The game is won!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foundation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tableau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one check box must be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected group has not solitaires. Please select other group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solitaire is added successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script file not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning. File already exist. Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error operation of save!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error delete file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name may not contain any of the characters &lt; &gt; &quot; \ / * ? : |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name may not contain control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error. Unknow rank found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error. Unknow suit found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error. Unknow side of card found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error. Invalid amount of cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveAnnouncements</name>
    <message>
        <source>Holding the %1</source>
        <extracomment>Said when cards are picked up: the deepest card of those held.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding the %1 and %2 more cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put back on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put on %1</source>
        <extracomment>Said after a drop: the card the dropped ones now lie on, or the empty pile.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put on the %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <source>New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PositionVerdict</name>
    <message>
        <source>Winnable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not winnable any more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source> The current object is disabled, see rules for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The card is covered by other cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alternative color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any suit except same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>twelves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(maximum 1 card in the pile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (maximum %1 cards in the pile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited redeals. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No redeals. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 redeal left. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 redeals left. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited redials. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No redials. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 redial left. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 redials left. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the tableau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the tableau or to the cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the foundation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the foundation or to the cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the foundation or to the tableau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the foundation or to the tableau or to the cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Space will be filled from the stock or the waste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Space will be filled from the stock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Space will be filled from the waste or the stock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Space will be filled from the waste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to gather the tableaus and deal them again. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may draw one buried card (merci). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for move a card to the waste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for move cards to the waste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for move cards to the tableaus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for move a card to the foundation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for move cards to reserves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for move cards from the waste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build down in %1 from %2 to %3. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up in %1 from %2 to %3. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build down in %1 from %2(maximum 1 card in the pile). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up in %1 from %2(maximum 1 card in the pile). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build down in %1 from %2 (maximum %3 cards in the pile). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up in %1 from %2 (maximum %3 cards in the pile). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build down by %1 in %2 from %3 to %4. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up by %1 in %2 from %3 to %4. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build down by %1 in %2 from %3. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up by %1 in %2 from %3. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move suite (packed sequince).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Completed suits come here by themselves. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard pairs that add up to 13; a King goes alone. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard pairs of the same rank. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up or down. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Top card is available for play. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> You may not wrap (ie Ace to King). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build any way %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build down in %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up in %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up or down in %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one card can move. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule of taking cards: %1 and any ranks. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule of taking cards: %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs move as far as the free cells and empty piles allow. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the top card or the whole pile. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only on card can be placed on an empty pile. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may put a card on top face down card. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build in descending sequence. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build in ascending or descending sequence. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build in equal rank. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build in the same suit. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum cards are %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move top card %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move any card %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a top card available for play. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move a top card %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move a card %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a card on its partner to discard the pair. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to gather the tableaus into the stock. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to close up the gaps and fill them from the stock. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards from the stock fill the emptied spaces. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard pairs that add up to %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard pairs that add up to %1; Jacks, Queens and Kings pair with their own rank. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard pairs that add up to %1; a King pairs with a Queen of another suit and a Jack with a Jack. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard pairs that add up to %1; a Jack, a Queen and a King go together. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two cards must lie next to each other, corners included. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two cards must lie in one row or one column. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move four cards of one rank here at once. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of a kind on a tableau comes here by itself. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build down in %1; the first card played to a foundation sets the rank they all start from. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up in %1; the first card played to a foundation sets the rank they all start from. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build on cards of the same rank in %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard pairs of the same suit. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build on cards of the same rank, or in %1 whatever the rank. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a card from a reserve starts an empty pile. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a card from the waste starts an empty pile. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a card from a reserve starts an empty pile; once the reserves are empty, only one from the waste. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a card from a reserve starts an empty pile; once the reserves are empty, any card. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its cards go only to the foundations. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pile moves only whole. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pile comes here only from %1 places further along the row. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to gather the cards out of sequence and deal them again, a gap after each sequence. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the Ace comes a %1 again. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the King comes a %1 again. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the Ace comes another Ace, and then back up. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the King comes another King, and then back down. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard a card while another pile shows a higher card of its suit; Aces rank highest. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from %1, then build any rank in %2. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build any rank in %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rank goes here only once it lies on the foundation before. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No card goes on another here. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up or down in %1, each pile one way. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An empty place takes the card one rank above the one to its left, in its suit; at the start of a line, a %1. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveNameDialog</name>
    <message>
        <source>Enter file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectDealDialog</name>
    <message>
        <source>Select deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal number (0 to 4294967295):</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This deal is not verified as winnable.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game has been played yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All games: %1 played, %2 won (%3 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget the statistics of every game?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusAccessibility</name>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowHost</name>
    <message>
        <source>Tarnwick</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tarnwick cannot start: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
