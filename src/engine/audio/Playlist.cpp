/*
 * Hands Playlist to the asset macro; its members are all inline.
 */
#include "engine/audio/Playlist.h"

ENGINE_ASSET(engine::Playlist);
