// The page's policy refuses eval, and WebKit reports each refused attempt as a
// policy violation, even one the script catches. Zod tries `new Function` once,
// before its first synchronous parse of an object, to learn whether it may
// compile parsers; told it is jitless it never tries (under this policy it
// could never compile one anyway, so parsing is as fast as it was). Zod reads
// its settings from this global: set before any screen loads a schema.
const shared = globalThis as { __zod_globalConfig?: { jitless?: boolean } };
shared.__zod_globalConfig ??= {};
shared.__zod_globalConfig.jitless = true;
