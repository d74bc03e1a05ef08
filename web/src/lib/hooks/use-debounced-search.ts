import { useEffect, useState, type ChangeEvent } from 'react';

export const searchDelay = 500;

/** A search box whose value reaches the list 500 ms after the last key. */
export function useDebouncedSearch() {
  const [inputValue, setInputValue] = useState('');
  const [debouncedValue, setDebouncedValue] = useState('');
  // Nothing to hand on, no timer: a screen opened with an empty box is not
  // rendered again whole half a second later for the same text.
  useEffect(() => {
    if (inputValue === debouncedValue) return;
    const timer = setTimeout(() => setDebouncedValue(inputValue), searchDelay);
    return () => clearTimeout(timer);
  }, [inputValue, debouncedValue]);
  const handleInputChange = (input?: ChangeEvent<HTMLInputElement> | string | null) => {
    setInputValue(typeof input === 'string' ? input : (input?.target?.value ?? ''));
  };
  return { inputValue, debouncedValue, isSearching: inputValue !== debouncedValue, handleInputChange };
}
