// Set-up for every test file. The files of page logic run in node and need
// none of it: the DOM matchers, Testing Library's settings and the stand-ins
// for what jsdom lacks are loaded only where a file has a document.
if (typeof document !== 'undefined') {
  await import('@testing-library/jest-dom/vitest');
  const { configure } = await import('@testing-library/react');

  // The whole suite runs its files in parallel; under that load a screen can take
  // longer than the default second to settle.
  configure({ asyncUtilTimeout: 5000 });

  // Radix check boxes and selects measure themselves; jsdom has no ResizeObserver.
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
}

export {};
