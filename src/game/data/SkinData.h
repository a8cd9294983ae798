#pragma once
// SkinData: one row of the skin table.
struct SkinData {
    int idskin = 0;
    int type = 0;
    int heroID = 0;
    int priceSell = 0;
};
