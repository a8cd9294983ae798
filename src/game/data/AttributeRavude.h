#pragma once
// AttributeRavude: one row of the hero growth table: per-level gains for qualities 0 to 4.
struct AttributeRavude {
    int id = 0;  // hero id
    float iatk1 = 0, iatk2 = 0, iatk3 = 0, iatk4 = 0, iatk5 = 0;
    float ihp1 = 0, ihp2 = 0, ihp3 = 0, ihp4 = 0, ihp5 = 0;
    float iarmor1 = 0, iarmor2 = 0, iarmor3 = 0, iarmor4 = 0, iarmor5 = 0;
};
