import { Wallet } from 'lucide-react';
import { useState } from 'react';
import { cashDeskPanelStore } from '@/lib/stores/cash-desk-panel';
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from '@/ui/dropdown-menu';
import { HeaderIconButton } from '../HeaderSwitches';

/** The header's entry to the quick cash-desk panel. */
export function CashDeskButton() {
  const openPanel = cashDeskPanelStore((state) => state.openPanel);
  const [menuOpen, setMenuOpen] = useState(false);
  return (
    <DropdownMenu open={menuOpen} onOpenChange={setMenuOpen}>
      <DropdownMenuTrigger asChild>
        <HeaderIconButton label="Cajas" menuOpen={menuOpen}>
          <Wallet />
        </HeaderIconButton>
      </DropdownMenuTrigger>
      <DropdownMenuContent>
        <DropdownMenuItem onSelect={openPanel}>
          <Wallet className="h-4 w-4" aria-hidden />
          Abrir/cerrar cajas
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
