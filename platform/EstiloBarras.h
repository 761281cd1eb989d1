// How the windows' scroll bars are drawn: the application's style, with the thumb
// filled darker than its track. The default style draws a thumb lighter than the
// track, which on a white drawing reads as part of it, so the grey track is taken
// for the thumb and the bar seems to run backwards. Platform code only.
#pragma once

class QStyle;

namespace plat {

// The style the windows' scroll bars use; one for the application, owned by it.
QStyle* estiloBarras();

}  // namespace plat
