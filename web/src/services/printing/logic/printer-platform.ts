import type { ConnectionType } from '../types';

export type Platform = 'mac' | 'windows' | 'other';

export function platformOf(userAgent: string): Platform {
  const agent = userAgent.toLowerCase();
  if (agent.includes('mac')) return 'mac';
  if (agent.includes('win')) return 'windows';
  return 'other';
}

export function defaultConnectionType(platform: Platform): ConnectionType {
  if (platform === 'mac') return 'cups';
  if (platform === 'windows') return 'winUsb';
  return 'usb';
}

export type ConnectionChoice = { value: ConnectionType; label: string };

/** The connection types the settings offer on this system, in their order. */
export function connectionChoices(platform: Platform): ConnectionChoice[] {
  const choices: ConnectionChoice[] = [];
  if (platform === 'mac') choices.push({ value: 'cups', label: 'USB (CUPS)' });
  if (platform === 'windows') choices.push({ value: 'winUsb', label: 'USB (Windows)' });
  if (platform !== 'mac') choices.push({ value: 'usb', label: 'USB / Serie (COM)' });
  choices.push({ value: 'tcp', label: 'Red (TCP/IP)' }, { value: 'epson', label: 'Epson ePOS (Red)' });
  return choices;
}
