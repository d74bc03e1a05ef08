import { useEffect, useState, type ChangeEvent } from 'react';

export const searchDelay = 500;

/** A search box whose value reaches the list 500 ms after the last key. */
export function useDebouncedSearch() {
  const [inputValue, setInputValue] = useState('');
  const [debouncedValue, setDebouncedValue] = useState('');
  useEffect(() => {
    const timer = setTimeout(() => setDebouncedValue(inputValue), searchDelay);
    return () => clearTimeout(timer);
  }, [inputValue]);
  const handleInputChange = (input?: ChangeEvent<HTMLInputElement> | string | null) => {
    setInputValue(typeof input === 'string' ? input : (input?.target?.value ?? ''));
  };
  return { inputValue, debouncedValue, isSearching: inputValue !== debouncedValue, handleInputChange };
}
