#pragma once
// ContentBundleInfo: one content bundle of the client's configuration: its file name, its address path on
// the content server, its cache version (32 hexadecimal digits) and the SHA-256 (64 hexadecimal digits)
// that the bundle's bytes must have before anything in it is used.
struct ContentBundleInfo {
    const char* fileName;
    const char* assetBundleLink;
    const char* hashBundle;
    const char* sha256;
};
