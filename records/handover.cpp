#include "records/handover.h"

int editace = 0;
int mazani = 0;
int ulozeno = 0;
int zruseno = 0;
int upravovanyzaznam = 0;
