// The vessel's crew commands: what the crew keys do, and the crew work at the start of each step.
// Every result reaches the pilot on the HUD message line.
#pragma once

class RUDERO;

// Keys (each acts when its key goes down; the key table holds the modifier rules and results)
void evaOrTransferKey(RUDERO &vessel);      // E
void selectNextCrewKey(RUDERO &vessel);     // 1
void selectPreviousCrewKey(RUDERO &vessel); // 2
void crewInfoKey(RUDERO &vessel);           // S
void ejectCrewKey(RUDERO &vessel);          // Escape
void changeEvaMeshKey(RUDERO &vessel);      // C
void startAddCrewKey(RUDERO &vessel);       // M
void toggleAirlockKey(RUDERO &vessel);      // D

// Per step, in this order with the add-on warning between them
void showCrewArrivals(RUDERO &vessel);
void stepAddCrewDialog(RUDERO &vessel);
