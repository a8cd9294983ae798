// Renders sound effects with jsfxr: reads a JSON list [{"name", "seed", "params", "layers"}] on standard input
// and writes each as a 16-bit mono WAV file <out>/<name>.wav at 44100 Hz, peak-normalized to the
// level its entry asks for ("peak", default 0.7) with a 5 ms fade at the end against clicks.
// The generator draws its noise from Math.random, which is replaced here by a generator seeded from
// each entry's seed, so a parameter set always gives the same samples.
//   node render.cjs OUT_DIR < sounds.json
"use strict";
const fs = require("fs");
const path = require("path");
const { Params, SoundEffect } = require("jsfxr");

function seeded(seed) {
    let a = seed >>> 0;
    return () => {  // mulberry32
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function wav(samples, rate) {
    const data = Buffer.alloc(samples.length * 2);
    samples.forEach((s, i) => data.writeInt16LE(Math.max(-32767, Math.min(32767, Math.round(s * 32767))), i * 2));
    const head = Buffer.alloc(44);
    head.write("RIFF", 0);
    head.writeUInt32LE(36 + data.length, 4);
    head.write("WAVEfmt ", 8);
    head.writeUInt32LE(16, 16);
    head.writeUInt16LE(1, 20);
    head.writeUInt16LE(1, 22);
    head.writeUInt32LE(rate, 24);
    head.writeUInt32LE(rate * 2, 28);
    head.writeUInt16LE(2, 32);
    head.writeUInt16LE(16, 34);
    head.write("data", 36);
    head.writeUInt32LE(data.length, 40);
    return Buffer.concat([head, data]);
}

const out = process.argv[2];
const entries = JSON.parse(fs.readFileSync(0, "utf8"));
const rate = 44100;
for (const entry of entries) {
    Math.random = seeded(entry.seed);
    let samples = [];
    // A sound is one parameter set, or layers of them (each from "at" seconds, times "gain").
    for (const layer of entry.layers || [{}]) {
        const p = new Params().fromJSON(Object.assign({}, entry.params, layer.params || {}));
        p.sample_rate = rate;
        p.sample_size = 16;
        const part = new SoundEffect(p).getRawBuffer().normalized;
        const offset = Math.round((layer.at || 0) * rate);
        const gain = layer.gain === undefined ? 1 : layer.gain;
        while (samples.length < offset + part.length) samples.push(0);
        part.forEach((s, i) => (samples[offset + i] += s * gain));
    }
    const peak = samples.reduce((m, s) => Math.max(m, Math.abs(s)), 0);
    const want = entry.peak === undefined ? 0.7 : entry.peak;
    const gain = peak > 0 ? want / peak : 0;
    const fade = Math.min(samples.length, Math.round(0.005 * rate));
    samples = samples.map((s, i) => s * gain * Math.min(1, (samples.length - i) / fade));
    const file = path.join(out, entry.name + ".wav");
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, wav(samples, rate));
}
