import { useEffect, useState } from 'react';

/** Below this width the sidebar becomes a sheet and the header its narrow layout. */
export const narrowScreenWidth = 768;

const narrowQuery = `(max-width: ${narrowScreenWidth - 1}px)`;

/** Whether the window is narrower than 768 px, followed as it is resized. */
export function useIsNarrow(): boolean {
  const [narrow, setNarrow] = useState(() => window.matchMedia?.(narrowQuery).matches ?? false);
  useEffect(() => {
    const query = window.matchMedia?.(narrowQuery);
    if (!query) return;
    const follow = () => setNarrow(query.matches);
    follow();
    query.addEventListener('change', follow);
    return () => query.removeEventListener('change', follow);
  }, []);
  return narrow;
}
