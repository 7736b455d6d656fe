#pragma once
// A print dialog's answer for the print tests: pages first..last with
// copies, collated or not.
#include "platform/widgets/PrinterService.h"

inline PrintChoice PageRange(int first, int last, int copies = 1, bool collate = true)
{
    PrintChoice choice;
    choice.range = PrintChoice::Range::Pages;
    choice.first = first;
    choice.last = last;
    choice.copies = copies;
    choice.collate = collate;
    return choice;
}
