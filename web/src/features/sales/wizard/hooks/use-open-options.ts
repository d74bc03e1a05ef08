import { useCallback, useState } from 'react';

/** Which line has its options open: one at a time keeps the summary short. */
export function useOpenOptions() {
  const [openId, setOpenId] = useState<string | null>(null);
  const toggle = useCallback((id: string) => setOpenId((current) => (current === id ? null : id)), []);
  return { isOpen: (id: string) => openId === id, toggle };
}
