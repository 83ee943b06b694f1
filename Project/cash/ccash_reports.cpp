// The report commands of the cash window: the cash or calendar report of the selected page,
// shown in the preview or saved to a file. They come with the reports; until then they do
// nothing.
#include "cash/ccash.h"

void CCash::previewReport() {}
void CCash::saveReportFile() {}
