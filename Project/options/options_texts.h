#pragma once
// The settings dialog's fixed texts in each language (its tables come with the dialog).
class Options;

void englishOptions(Options& options);
void russianOptions(Options& options);
