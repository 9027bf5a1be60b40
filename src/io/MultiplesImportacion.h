#pragma once
// What follows a text, workbook or SPSS import: the offer to turn groups of
// 0/1 variables (P5_1, P5_2 ...) into multiple-response variables.
class TEstudi;

// Asks when the study has such groups and builds them all on Yes; true when
// variables were built.
bool OfrecerMultiplesBinarias(TEstudi& e);
