#pragma once
// The fixed texts of the cash window and the print preview in each language, and the
// denomination labels of the two currencies (their tables come with those windows).
class CCash;
class Preview;

void englishCash(CCash& cash);
void russianCash(CCash& cash);
void englishPreview(Preview& preview);
void russianPreview(Preview& preview);
void cashDollarLabels(CCash& cash);
void cashPoundLabels(CCash& cash);
