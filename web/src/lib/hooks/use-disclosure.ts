import { useCallback, useState } from 'react';

export function useDisclosure({ onOpen, onClose, defaultIsOpen = false }: { onOpen?: () => void; onClose?: () => void; defaultIsOpen?: boolean } = {}) {
  const [isOpen, setIsOpen] = useState(defaultIsOpen);
  const open = useCallback(() => {
    setIsOpen(true);
    onOpen?.();
  }, [onOpen]);
  const close = useCallback(() => {
    setIsOpen(false);
    onClose?.();
  }, [onClose]);
  const onToggle = useCallback(() => (isOpen ? close() : open()), [isOpen, open, close]);
  return { isOpen, onOpen: open, onClose: close, onToggle };
}
