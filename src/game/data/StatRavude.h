#pragma once
// StatRavude: one row of the hero stat table; the k-th read row is hero k.
struct StatRavude {
    int id = 0;  // not used to key the row
    int curattack = 0;
    float curhp = 0, curarmor = 0, curatkspeed = 0, curspeed = 0, curcrit = 0, curdodge = 0;
    float curarmorpene = 0, curtimecd = 0, curantimagic = 0;
    float energy = 0;  // energy cap at level 1
    float iattack = 0, ihp = 0, iarmor = 0, iatkspeed = 0, ispeed = 0, icrit = 0, idodge = 0;
    float itimecd = 0, iantimagic = 0, ienergy = 0;
};
