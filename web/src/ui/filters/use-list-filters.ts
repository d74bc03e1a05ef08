import { useCallback, useEffect, useRef, useState } from 'react';
import { useSearchParams } from 'react-router';
import { presetFilters, withoutFilter, type FilterValues, type UrlPresets } from './filter-state';
import { useFilterShortcut } from './FilterDrawer';

/**
 * Applied filters and the drawer's draft. Clearing everything also drops the
 * URL's presets, so a reload does not bring them back.
 */
export function useListFilters<F extends FilterValues>(empty: F, presets: UrlPresets<F> = {}, onChange?: () => void) {
  const [params, setParams] = useSearchParams();
  const [applied, setApplied] = useState<F>(() => presetFilters(empty, params, presets));
  const [draft, setDraft] = useState<F>(applied);
  const [open, setOpen] = useState(false);

  // A link followed while the screen is open presets the filters again.
  const paramsText = Object.keys(presets)
    .map((name) => `${name}=${params.get(name) ?? ''}`)
    .join('&');
  useEffect(() => {
    if (!Object.keys(presets).some((name) => params.get(name))) return;
    const next = presetFilters(empty, params, presets);
    setApplied(next);
    setDraft(next);
    // Only a change of the preset parameters matters.
  }, [paramsText]);

  const openDrawer = useCallback(() => {
    setDraft(applied);
    setOpen(true);
  }, [applied]);

  const apply = () => {
    setApplied(draft);
    setOpen(false);
    onChange?.();
  };
  const remove = (key: keyof F) => {
    const next = withoutFilter(applied, key, empty);
    setApplied(next);
    setDraft(next);
    onChange?.();
  };
  const clear = () => {
    setApplied(empty);
    setDraft(empty);
    if (Object.keys(presets).some((name) => params.has(name))) {
      const kept = new URLSearchParams(params);
      for (const name of Object.keys(presets)) kept.delete(name);
      setParams(kept, { replace: true });
    }
    onChange?.();
  };
  const updateDraft = <K extends keyof F>(key: K, value: F[K]) => setDraft((current) => ({ ...current, [key]: value }));

  return { applied, draft, setDraft, updateDraft, apply, remove, clear, open, setOpen, openDrawer };
}

/**
 * The filters of a paged list: Shift+F opens the drawer, and a changed filter
 * starts the list again from its first page. The list is read from the applied
 * filters, so it exists only after them: hand it over with `restartOnChange`.
 */
export function usePagedListFilters<F extends FilterValues>(empty: F, presets: UrlPresets<F> = {}) {
  const backToFirstPage = useRef<() => void>(() => undefined);
  const filters = useListFilters(empty, presets, () => backToFirstPage.current());
  useFilterShortcut(filters.openDrawer);
  const restartOnChange = (list: { reset: () => void }) => {
    backToFirstPage.current = list.reset;
  };
  return { ...filters, restartOnChange };
}
