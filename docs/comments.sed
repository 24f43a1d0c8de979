# The public headers' // comments as Doxygen sees them: a comment line before a declaration
# documents it, a comment after a member on its line documents that member.
s|^\( *\)// |\1/// |
s|^\( *\)//$|\1///|
s|\([^ /][^/]*[;,{]\) *// |\1 ///< |
# //@{ and //@} open and close a group of members that share the first one's comment.
s|^\( *\)//@\([{}]\)$|\1///@\2|
# A '#' in a comment is the character itself ("#nnn" in form files), never a link.
/^ *\/\/\//s|#\([A-Za-z0-9]\)|\\#\1|g
# Every header is a documented file, so that its free functions, constants and types must be
# documented as a class's members are.
1s|^#pragma once$|/** \\file */ #pragma once|
