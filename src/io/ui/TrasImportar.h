#pragma once
// What follows an import that replaced the current study: groups of 0/1
// variables are offered as multiple variables (the user choosing among them
// in the selection grid) and the views follow the new study.
class TFormPrinc;

void TrasImportar(TFormPrinc& principal);
