<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>Divide</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Integer divide</source>
        <translation>Ganzzahlig geteilt durch</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Größer als</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source>Equal to</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Not equal to</source>
        <translation>Ungleich</translation>
    </message>
    <message>
        <source>Greater than or equal to</source>
        <translation>Größer oder gleich</translation>
    </message>
    <message>
        <source>Less than or equal to</source>
        <translation>Kleiner oder gleich</translation>
    </message>
    <message>
        <source>Open bracket</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>Close bracket</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>Round to a whole number</source>
        <translation>Auf eine ganze Zahl runden</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatoren</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Show Example1</source>
        <translation>Beispiel 1 zeigen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rückschritt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Show Example2</source>
        <translation>Beispiel 2 zeigen</translation>
    </message>
    <message>
        <source>StayOnTop</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Copy result to clipboard</source>
        <translation>Ergebnis in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Explain Steps</source>
        <translation>Schritte erklären</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Präsentieren</translation>
    </message>
    <message>
        <source>Copy Working</source>
        <translation>Rechenweg kopieren</translation>
    </message>
    <message>
        <source>Copy Working as Markdown</source>
        <translation>Rechenweg als Markdown kopieren</translation>
    </message>
    <message>
        <source>Copy Working as LaTeX</source>
        <translation>Rechenweg als LaTeX kopieren</translation>
    </message>
    <message>
        <source>Copy Working as HTML</source>
        <translation>Rechenweg als HTML kopieren</translation>
    </message>
    <message>
        <source>Save Working...</source>
        <translation>Rechenweg speichern...</translation>
    </message>
    <message>
        <source>Print Working...</source>
        <translation>Rechenweg drucken...</translation>
    </message>
    <message>
        <source>Check My Working</source>
        <translation>Meinen Rechenweg prüfen</translation>
    </message>
    <message>
        <source>Show Tarvex&apos;s Working</source>
        <translation>Rechenweg von Tarvex zeigen</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>This line has no value: %1</source>
        <translation>Diese Zeile hat keinen Wert: %1</translation>
    </message>
    <message>
        <source>%1 was done before its turn</source>
        <translation>%1 wurde zu früh gerechnet</translation>
    </message>
    <message>
        <source>Equal strength goes left to right: %1 first</source>
        <translation>Gleich starke Rechenzeichen: von links nach rechts, zuerst %1</translation>
    </message>
    <message>
        <source>%1 comes before %2: %3 first</source>
        <translation>%1 kommt vor %2: zuerst %3</translation>
    </message>
    <message>
        <source>%1 is %2, not %3: the sign is wrong</source>
        <translation>%1 ist %2, nicht %3: das Vorzeichen stimmt nicht</translation>
    </message>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 ist %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 became %2, but no step changes it</source>
        <translation>Aus %1 wurde %2, obwohl kein Schritt es ändert</translation>
    </message>
    <message>
        <source>The line before has no value: %1</source>
        <translation>Die Zeile davor hat keinen Wert: %1</translation>
    </message>
    <message>
        <source>This line does not follow from the one before; next comes %1</source>
        <translation>Diese Zeile folgt nicht aus der vorigen; als Nächstes kommt %1</translation>
    </message>
    <message>
        <source>This line does not follow from the one before</source>
        <translation>Diese Zeile folgt nicht aus der vorigen</translation>
    </message>
    <message>
        <source>One correct step</source>
        <translation>Ein richtiger Schritt</translation>
    </message>
    <message>
        <source>%1 correct steps in one line</source>
        <translation>%1 richtige Schritte in einer Zeile</translation>
    </message>
    <message>
        <source>The same value, but not a step of this calculation</source>
        <translation>Derselbe Wert, aber kein Schritt dieser Rechnung</translation>
    </message>
    <message>
        <source>The working stops before its result, %1</source>
        <translation>Die Rechnung hört vor ihrem Ergebnis %1 auf</translation>
    </message>
    <message>
        <source>The working ends with %1, but the result is %2</source>
        <translation>Die Rechnung endet mit %1, das Ergebnis ist aber %2</translation>
    </message>
    <message>
        <source>The working ends with the result, %1</source>
        <translation>Die Rechnung endet mit dem Ergebnis %1</translation>
    </message>
</context>
<context>
    <name>CheckSheet</name>
    <message>
        <source>Not checked yet</source>
        <translation>Noch nicht geprüft</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Falsch: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rückschritt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>%1. Type %2</source>
        <translation>%1. Eingabe: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The digit %1</source>
        <translation>Die Ziffer %1</translation>
    </message>
    <message>
        <source>The decimal separator</source>
        <translation>Das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Pi, to five decimals</source>
        <translation>Pi, auf fünf Dezimalen</translation>
    </message>
    <message>
        <source>The truth value TRUE</source>
        <translation>Der Wahrheitswert TRUE</translation>
    </message>
    <message>
        <source>The truth value FALSE</source>
        <translation>Der Wahrheitswert FALSE</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Whole-number division</source>
        <translation>Ganzzahlige Division</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Remainder of a whole-number division</source>
        <translation>Rest einer ganzzahligen Division</translation>
    </message>
    <message>
        <source>OR: true when either side is true</source>
        <translation>OR: wahr, wenn eine der Seiten wahr ist</translation>
    </message>
    <message>
        <source>NOT: the opposite truth value</source>
        <translation>NOT: der entgegengesetzte Wahrheitswert</translation>
    </message>
    <message>
        <source>AND: true when both sides are true</source>
        <translation>AND: wahr, wenn beide Seiten wahr sind</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Größer als</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source>Equal to</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Not equal to</source>
        <translation>Ungleich</translation>
    </message>
    <message>
        <source>Greater than or equal to</source>
        <translation>Größer oder gleich</translation>
    </message>
    <message>
        <source>Less than or equal to</source>
        <translation>Kleiner oder gleich</translation>
    </message>
    <message>
        <source>Open a bracket</source>
        <translation>Klammer öffnen</translation>
    </message>
    <message>
        <source>Close a bracket</source>
        <translation>Klammer schließen</translation>
    </message>
    <message>
        <source>Round to a whole number, halves to even</source>
        <translation>Auf eine ganze Zahl runden, Hälften zur geraden Zahl</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>The largest of the arguments</source>
        <translation>Das größte der Argumente</translation>
    </message>
    <message>
        <source>The smallest of the arguments</source>
        <translation>Das kleinste der Argumente</translation>
    </message>
    <message>
        <source>Standard deviation of the arguments</source>
        <translation>Standardabweichung der Argumente</translation>
    </message>
    <message>
        <source>Average of the arguments</source>
        <translation>Mittelwert der Argumente</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rückschritt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>a result beyond the number range</source>
        <translation>ein Ergebnis außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <source>an operation without a defined result</source>
        <translation>eine Rechnung ohne definiertes Ergebnis</translation>
    </message>
    <message>
        <source>the logarithm of a negative number</source>
        <translation>der Logarithmus einer negativen Zahl</translation>
    </message>
    <message>
        <source>the logarithm of zero</source>
        <translation>der Logarithmus von null</translation>
    </message>
    <message>
        <source>the square root of a negative number</source>
        <translation>die Quadratwurzel einer negativen Zahl</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>eine Zahl fehlt</translation>
    </message>
    <message>
        <source>a number or truth value is missing</source>
        <translation>eine Zahl oder ein Wahrheitswert fehlt</translation>
    </message>
    <message>
        <source>a value is missing</source>
        <translation>ein Wert fehlt</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is a truth value, not a number</source>
        <translation>%1 ist ein Wahrheitswert, keine Zahl</translation>
    </message>
    <message>
        <source>%1 is not a number or truth value</source>
        <translation>%1 ist weder Zahl noch Wahrheitswert</translation>
    </message>
    <message>
        <source>%1 needs whole numbers</source>
        <translation>%1 braucht ganze Zahlen</translation>
    </message>
    <message>
        <source>%1 needs whole numbers from -2147483648 to 2147483647</source>
        <translation>%1 braucht ganze Zahlen von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>%1 needs whole numbers written as plain digits</source>
        <translation>%1 braucht ganze Zahlen, nur mit Ziffern geschrieben</translation>
    </message>
    <message>
        <source>-2147483648 divided by -1 is beyond the whole-number range</source>
        <translation>-2147483648 geteilt durch -1 liegt außerhalb des Bereichs ganzer Zahlen</translation>
    </message>
    <message>
        <source>%1 takes one argument</source>
        <translation>%1 nimmt genau ein Argument</translation>
    </message>
    <message>
        <source>%1 needs at least one argument</source>
        <translation>%1 braucht mindestens ein Argument</translation>
    </message>
    <message>
        <source>%1 cannot be calculated for these arguments</source>
        <translation>%1 lässt sich für diese Argumente nicht berechnen</translation>
    </message>
    <message>
        <source>a whole number beyond the range of Round</source>
        <translation>eine ganze Zahl außerhalb des Bereichs von Round</translation>
    </message>
    <message>
        <source>Abs takes numbers only up to about 10^308</source>
        <translation>Abs nimmt Zahlen nur bis etwa 10^308</translation>
    </message>
    <message>
        <source>a sum beyond about 10^308</source>
        <translation>eine Summe über etwa 10^308</translation>
    </message>
    <message>
        <source>a closing bracket has no opening one</source>
        <translation>eine schließende Klammer hat keine öffnende</translation>
    </message>
    <message>
        <source>a closing bracket is missing</source>
        <translation>eine schließende Klammer fehlt</translation>
    </message>
    <message>
        <source>an operator is missing between %1 and %2</source>
        <translation>zwischen %1 und %2 fehlt ein Operator</translation>
    </message>
    <message>
        <source>nesting deeper than 1,000</source>
        <translation>Verschachtelung tiefer als 1.000</translation>
    </message>
    <message>
        <source>the expression is too long</source>
        <translation>der Ausdruck ist zu lang</translation>
    </message>
    <message>
        <source>the expression cannot be calculated</source>
        <translation>der Ausdruck lässt sich nicht berechnen</translation>
    </message>
    <message>
        <source>the calculation was cancelled</source>
        <translation>die Berechnung wurde abgebrochen</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>zu wenig Speicher</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>cannot write a temporary file</source>
        <translation>eine temporäre Datei lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>die Zeile ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>not enough memory to read the line</source>
        <translation>zu wenig Speicher zum Lesen der Zeile</translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Max of %1 → %2</source>
        <translation>Maximum von %1 → %2</translation>
    </message>
    <message>
        <source>Min of %1 → %2</source>
        <translation>Minimum von %1 → %2</translation>
    </message>
    <message>
        <source>Sum of %1 → %2</source>
        <translation>Summe von %1 → %2</translation>
    </message>
    <message>
        <source>Average of %1 → %2</source>
        <translation>Mittelwert von %1 → %2</translation>
    </message>
    <message>
        <source>Standard deviation of %1 → %2</source>
        <translation>Standardabweichung von %1 → %2</translation>
    </message>
    <message>
        <source>Square root of %1 → %2</source>
        <translation>Quadratwurzel aus %1 → %2</translation>
    </message>
    <message>
        <source>Square of %1 → %2</source>
        <translation>Quadrat von %1 → %2</translation>
    </message>
    <message>
        <source>Absolute value of %1 → %2</source>
        <translation>Betrag von %1 → %2</translation>
    </message>
    <message>
        <source>Round %1 → %2</source>
        <translation>%1 runden → %2</translation>
    </message>
    <message>
        <source>Sine of %1 → %2</source>
        <translation>Sinus von %1 → %2</translation>
    </message>
    <message>
        <source>Cosine of %1 → %2</source>
        <translation>Kosinus von %1 → %2</translation>
    </message>
    <message>
        <source>%1 of %2 → %3</source>
        <translation>%1 von %2 → %3</translation>
    </message>
    <message>
        <source>Raise %1 to the power %2 → %3</source>
        <translation>%1 hoch %2 → %3</translation>
    </message>
    <message>
        <source>Multiply %1 by %2 → %3</source>
        <translation>%1 mal %2 → %3</translation>
    </message>
    <message>
        <source>Divide %1 by %2 → %3</source>
        <translation>%1 geteilt durch %2 → %3</translation>
    </message>
    <message>
        <source>Divide %1 by %2 in whole numbers → %3</source>
        <translation>%1 ganzzahlig geteilt durch %2 → %3</translation>
    </message>
    <message>
        <source>Remainder of %1 divided by %2 → %3</source>
        <translation>Rest von %1 geteilt durch %2 → %3</translation>
    </message>
    <message>
        <source>Add %1 and %2 → %3</source>
        <translation>%1 plus %2 → %3</translation>
    </message>
    <message>
        <source>Subtract %2 from %1 → %3</source>
        <translation>%1 minus %2 → %3</translation>
    </message>
    <message>
        <source>functions first</source>
        <translation>Funktionen zuerst</translation>
    </message>
    <message>
        <source>brackets first</source>
        <translation>Klammern zuerst</translation>
    </message>
    <message>
        <source>%1 before %2</source>
        <translation>%1 vor %2</translation>
    </message>
    <message>
        <source>equal strength: left to right</source>
        <translation>gleich stark: von links nach rechts</translation>
    </message>
    <message>
        <source>Drop the brackets around %1</source>
        <translation>Klammern um %1 weglassen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Gelesen als: %1</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>= ... (%1 more steps left out of this log)</source>
        <translation>= ... (%1 weitere Schritte in diesem Rechenweg ausgelassen)</translation>
    </message>
</context>
<context>
    <name>tarvex-cli</name>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>line %1 of standard input</source>
        <translation>Zeile %1 der Standardeingabe</translation>
    </message>
    <message>
        <source>Calculates each EXPRESSION and prints its working: the expression, then one line for each reduction step. Without an expression, reads one expression a line from standard input.</source>
        <translation>Berechnet jeden AUSDRUCK und gibt seinen Rechenweg aus: den Ausdruck, dann eine Zeile für jeden Umformungsschritt. Ohne Ausdruck wird aus jeder Zeile der Standardeingabe ein Ausdruck gelesen.</translation>
    </message>
    <message>
        <source>Print only the result of each expression.</source>
        <translation>Nur das Ergebnis jedes Ausdrucks ausgeben.</translation>
    </message>
    <message>
        <source>Highlight the value each step produced: auto (when standard output is a terminal and NO_COLOR is not set), always or never.</source>
        <translation>Den Wert hervorheben, den jeder Schritt ergeben hat: auto (wenn die Standardausgabe ein Terminal ist und NO_COLOR nicht gesetzt ist), always oder never.</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>WANN</translation>
    </message>
    <message>
        <source>EXPRESSION</source>
        <translation>AUSDRUCK</translation>
    </message>
    <message>
        <source>An expression, such as &apos;1+2*3&apos;.</source>
        <translation>Ein Ausdruck, etwa &apos;1+2*3&apos;.</translation>
    </message>
    <message>
        <source>[EXPRESSION...]</source>
        <translation>[AUSDRUCK...]</translation>
    </message>
    <message>
        <source>Try &apos;tarvex-cli --help&apos; for more information.</source>
        <translation>Weitere Informationen mit &apos;tarvex-cli --help&apos;.</translation>
    </message>
    <message>
        <source>--result and --json cannot be used together.</source>
        <translation>--result und --json können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--color&apos;: use auto, always or never.</source>
        <translation>ungültiges Argument &apos;%1&apos; für &apos;--color&apos;: erlaubt sind auto, always oder never.</translation>
    </message>
    <message>
        <source>%1: not enough memory to calculate it</source>
        <translation>%1: zu wenig Speicher für die Berechnung</translation>
    </message>
    <message>
        <source>an expression</source>
        <translation>ein Ausdruck</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes, not calculated</source>
        <translation>%1: länger als %2 Byte, nicht berechnet</translation>
    </message>
    <message>
        <source>%1: not enough memory to read it</source>
        <translation>%1: zu wenig Speicher zum Lesen</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>Lesefehler: %1</translation>
    </message>
    <message>
        <source>Print one JSON object a line: expression, steps, result, error, changes, reason, span, reading, rules, explanations.</source>
        <translation>Ein JSON-Objekt je Zeile ausgeben: expression, steps, result, error, changes, reason, span, reading, rules, explanations.</translation>
    </message>
    <message>
        <source>Say under each step what it did and why it came first, and show first how the expression was read, fully bracketed.</source>
        <translation>Unter jedem Schritt sagen, was er tat und warum er zuerst kam, und vorab zeigen, wie der Ausdruck gelesen wurde, vollständig geklammert.</translation>
    </message>
    <message>
        <source>Write the working as text (the default), markdown, latex or html.</source>
        <translation>Den Rechenweg als text (die Vorgabe), markdown, latex oder html schreiben.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--format&apos;: use text, markdown, latex or html.</source>
        <translation>ungültiges Argument &apos;%1&apos; für &apos;--format&apos;: text, markdown, latex oder html verwenden.</translation>
    </message>
    <message>
        <source>--format writes the working; it cannot be used with --result or --json.</source>
        <translation>--format schreibt den Rechenweg; es geht nicht zusammen mit --result oder --json.</translation>
    </message>
    <message>
        <source>line %1 of %2</source>
        <translation>Zeile %1 von %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes, not checked</source>
        <translation>%1: länger als %2 Bytes, nicht geprüft</translation>
    </message>
    <message>
        <source>%1: read error: %2</source>
        <translation>%1: Lesefehler: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>Check learners&apos; workings: each FILE (standard input without one) holds workings separated by blank lines, the expression first, then the learner&apos;s lines; each line is marked and a wrong one explained.</source>
        <translation>Rechenwege von Lernenden prüfen: jede DATEI (ohne DATEI die Standardeingabe) enthält Rechenwege, durch Leerzeilen getrennt, zuerst der Ausdruck, dann die Zeilen der Lernenden; jede Zeile wird markiert und eine falsche erklärt.</translation>
    </message>
    <message>
        <source>--check cannot be used with --result, --explain or --format.</source>
        <translation>--check kann nicht mit --result, --explain oder --format verwendet werden.</translation>
    </message>
</context>
<context>
    <name>tarvex::TCalculateCommand</name>
    <message>
        <source>Calculating…</source>
        <translation>Wird berechnet…</translation>
    </message>
</context>
<context>
    <name>tarvex::TCopyWorking</name>
    <message>
        <source>Copying the working...</source>
        <translation>Der Rechenweg wird kopiert...</translation>
    </message>
</context>
<context>
    <name>tarvex::TExportJob</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tarvex::TFmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>© Mirlund. Visit the Tarvex home page</source>
        <translation>© Mirlund. Zur Homepage von Tarvex</translation>
    </message>
    <message>
        <source>Zoom: Ctrl+plus, Ctrl+minus, Ctrl+0 or Ctrl+wheel.
Present (F5): Right, Down, Space or a click show the next line, Left or Up hide it, Home shows the expression alone, End the whole working, Escape or F5 closes.
Check My Working: F7, and Escape goes back to the working.</source>
        <translation>Zoom: Strg+Plus, Strg+Minus, Strg+0 oder Strg+Mausrad.
Präsentieren (F5): Rechts, Unten, Leertaste oder Klick zeigen die nächste Zeile, Links oder Oben blenden sie aus, Pos1 zeigt nur den Ausdruck, Ende den ganzen Rechenweg, Esc oder F5 schließt.
Meinen Rechenweg prüfen: F7, Esc führt zurück zum Rechenweg.</translation>
    </message>
</context>
<context>
    <name>tarvex::TFmTarvex</name>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Hide working</source>
        <translation>Rechenweg ausblenden</translation>
    </message>
    <message>
        <source>Show working</source>
        <translation>Rechenweg einblenden</translation>
    </message>
    <message>
        <source>Check My Working</source>
        <translation>Meinen Rechenweg prüfen</translation>
    </message>
</context>
<context>
    <name>tarvex::TPresentWindow</name>
    <message>
        <source>Tarvex Presentation</source>
        <translation>Tarvex-Präsentation</translation>
    </message>
    <message>
        <source>Right, Down, Space or a click show the next line; Left or Up hide the last; Home shows the expression alone, End the whole working; Escape or F5 closes.</source>
        <translation>Rechts, Unten, Leertaste oder ein Klick zeigen die nächste Zeile; Links oder Oben blenden die letzte aus; Pos1 zeigt nur den Ausdruck, Ende den ganzen Rechenweg; Esc oder F5 schließt.</translation>
    </message>
</context>
<context>
    <name>tarvex::TPrintWorking</name>
    <message>
        <source>Laying out the pages...</source>
        <translation>Die Seiten werden umbrochen...</translation>
    </message>
    <message>
        <source>Printing the working...</source>
        <translation>Der Rechenweg wird gedruckt...</translation>
    </message>
</context>
<context>
    <name>tarvex::TResultLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>tarvex::TSaveWorking</name>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>LaTeX document (*.tex)</source>
        <translation>LaTeX-Dokument (*.tex)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Save Working</source>
        <translation>Rechenweg speichern</translation>
    </message>
    <message>
        <source>working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>%1 is a link. Choose another name to save the working under.</source>
        <translation>%1 ist eine Verknüpfung. Wählen Sie einen anderen Namen, unter dem der Rechenweg gespeichert wird.</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name to save the working under.</source>
        <translation>%1 ist keine Datei. Wählen Sie einen anderen Namen, unter dem der Rechenweg gespeichert wird.</translation>
    </message>
    <message>
        <source>Saving the working...</source>
        <translation>Der Rechenweg wird gespeichert...</translation>
    </message>
    <message>
        <source>The working could not be saved: %1</source>
        <translation>Der Rechenweg konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>tarvex::TWorkingView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
</TS>
