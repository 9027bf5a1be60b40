#pragma once
// The interviews of an XML study, one record each: every variable empty until
// a child element of the interview names it, the element's text with the
// interviewing program's CDATA marks taken out, dates in day, month, year
// order and line ends as blanks, written as the study's text writer writes it.
#include <pugixml.hpp>

#include <string>
#include <vector>

class TEstudi;

// False, with the message, when the records cannot be added. Values the
// variables could not hold are counted in problemas.
bool LeerEntrevistasXml(TEstudi& estudio, const pugi::xml_node& entrevistas, std::vector<std::string>& problemas);
