// The page's layers, held for every file under web/src: code imports only its
// own layer and the layers below it, and no feature reaches into another one.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';

const srcRoot = resolve(__dirname, '..');

/** Top to bottom; a layer may import itself and anything below it. lib and platform share the floor. */
const rank: Record<string, number> = {
  'main.tsx': 0,
  app: 1,
  features: 2,
  ui: 3,
  services: 4,
  domain: 5,
  lib: 6,
  platform: 6,
};

type Place = { layer: string; area: string; isTest: boolean };

function placeOf(path: string): Place {
  const [layer = '', area = ''] = path.split('/');
  const isTest = /\.(test|bench)(-support)?\.tsx?$/.test(path) || /(^|\/)(test|harness)\//.test(path);
  return { layer, area, isTest };
}

/** The rule an import from one file to another breaks, if any (both paths relative to web/src). */
function brokenRule(from: string, to: string): string | undefined {
  const source = placeOf(from);
  const target = placeOf(to);
  if (target.layer === 'test') return source.isTest ? undefined : 'only tests read web/src/test';
  if (source.layer === 'test') return undefined;
  if (!(source.layer in rank) || !(target.layer in rank)) return undefined;
  if (source.layer === 'features' && target.layer === 'features') {
    return source.area === target.area ? undefined : 'no feature imports another feature';
  }
  // The rights are shared with every screen (the guard and the route table live beside them in app/).
  if (source.layer === 'features' && target.layer === 'app' && target.area === 'access') return undefined;
  if (source.layer !== target.layer && rank[source.layer] === rank[target.layer]) {
    return 'lib and platform do not import each other';
  }
  if (rank[target.layer] < rank[source.layer]) return `${source.layer} imports nothing above it`;
  return undefined;
}

/** The text with its comments blanked; strings (which may hold "//") stay as they are. */
function withoutComments(text: string): string {
  let out = '';
  let quote = '';
  for (let i = 0; i < text.length; i++) {
    const char = text[i];
    if (quote) {
      out += char;
      if (char === '\\') out += text[++i] ?? '';
      else if (char === quote || (char === '\n' && quote !== '`')) quote = '';
    } else if (char === '/' && text[i + 1] === '/') {
      while (i < text.length && text[i] !== '\n') i++;
      out += '\n';
    } else if (char === '/' && text[i + 1] === '*') {
      const end = text.indexOf('*/', i + 2);
      i = end < 0 ? text.length : end + 1;
      out += ' ';
    } else {
      if (char === "'" || char === '"' || char === '`') quote = char;
      out += char;
    }
  }
  return out;
}

/** Every module a source names: `import … from`, `export … from`, bare `import '…'` and `import('…')`. */
function importedSpecifiers(text: string): string[] {
  const code = withoutComments(text);
  const forms = [/\bfrom\s*['"]([^'"]+)['"]/g, /\bimport\s*['"]([^'"]+)['"]/g, /\bimport\s*\(\s*['"]([^'"]+)['"]/g];
  return forms.flatMap((form) => [...code.matchAll(form)].map((match) => match[1]));
}

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

/** The import's target relative to web/src, or nothing for a package. */
function targetOf(file: string, specifier: string): string | undefined {
  if (specifier.startsWith('@/')) return specifier.slice(2);
  if (!specifier.startsWith('.')) return undefined;
  const path = relative(srcRoot, resolve(dirname(file), specifier));
  return path.startsWith('..') ? undefined : path;
}

describe('the page layers', () => {
  it.each([
    ['features/a/x.ts', '@/features/b/y', 'no feature imports another feature'],
    ['features/a/x.ts', '@/features/a/z', 'allowed'],
    ['features/a/x.ts', '@/app/access/use-access', 'allowed'],
    ['features/a/x.ts', '@/app/layout/Header', 'features imports nothing above it'],
    ['ui/x.ts', '@/app/access/use-access', 'ui imports nothing above it'],
    ['lib/x.ts', '@/services/y', 'lib imports nothing above it'],
    ['lib/x.ts', '@/platform/y', 'lib and platform do not import each other'],
    ['services/x.ts', '@/test/fake', 'only tests read web/src/test'],
    ['services/x.test.ts', '@/test/fake', 'allowed'],
    ['app/x.tsx', '@/features/a/y', 'allowed'],
  ])('%s → %s: %s', (from, to, rule) => {
    expect(brokenRule(from, to.slice(2)) ?? 'allowed').toBe(rule);
  });

  it('reads every import form and nothing inside comments', () => {
    const source = [
      "import type { A } from '@/a';",
      "import '@/b.css';",
      "export { c } from './c';",
      "const d = await import('@/d');",
      "type E = typeof import('@/e');",
      "// import { x } from '@/commented';",
      "/** lazy(() => import('@/features/x/XPage')) */",
      "const url = 'http://host/path'; import { f } from '@/f';",
    ].join('\n');
    expect(importedSpecifiers(source).sort()).toEqual(['./c', '@/a', '@/b.css', '@/d', '@/e', '@/f']);
  });

  it('holds for every file under web/src', () => {
    const breaches = sourceFiles(srcRoot).flatMap((file) => {
      const from = relative(srcRoot, file);
      return importedSpecifiers(readFileSync(file, 'utf8')).flatMap((specifier) => {
        const to = targetOf(file, specifier);
        const rule = to === undefined ? undefined : brokenRule(from, to);
        return rule ? [`${from} → ${specifier}  (${rule})`] : [];
      });
    });
    expect(breaches, `imports against the layers:\n${breaches.join('\n')}`).toEqual([]);
  });
});
